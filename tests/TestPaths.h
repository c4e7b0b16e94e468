#ifndef PEXORA_TEST_PATHS_H
#define PEXORA_TEST_PATHS_H

// Folders of the source and build trees, written into one small file when
// the build is configured: the test programs' own files do not depend on
// where the tree lies, so a second clone's build takes them from ccache.
namespace pexora::test
{
extern const char* const testDataDir;     // the fixtures, tests/data
extern const char* const baselineDir;     // the image baselines
extern const char* const testOutputDir;   // where tests leave pictures to look at
extern const char* const sourceDir;       // the source tree's root
extern const char* const smallDatasetDir; // the small dataset written at build time
}

#endif

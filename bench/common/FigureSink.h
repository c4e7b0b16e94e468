#ifndef PEXORA_BENCH_FIGURE_SINK_H
#define PEXORA_BENCH_FIGURE_SINK_H

#include <cstdint>
#include <string>

namespace bench
{
// A measuring child reports its figures as "key value" lines on this file
// descriptor; its standard output is left to the program it measures.
constexpr int figureDescriptor = 3;

// Keys every measuring child uses (the Python reference too):
//   ready_ns   the program is ready to work (C++: main; Python: imports done)
//   loaded_ns  all 21 models are loaded (where loading is a phase of its own)
//   built_ns   the scene is built, nothing rendered
//   frame_ns   the first frame is complete
//   fps_moving_mode0, fps_moving_mode3, fps_still_mode0 .. fps_still_mode5
//   peak_rss_kib        at the first frame
//   peak_rss_end_kib    after the frame rates, when they were measured
//   children_peak_rss_kib, triangles, missing_models, gl_renderer,
//   render_settings
class FigureSink
{
public:
  void put(const std::string& key, const std::string& value);
  void put(const std::string& key, std::int64_t value);
  void put(const std::string& key, double value);
  void putTimestamp(const std::string& key);
};
}

#endif

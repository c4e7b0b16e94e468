// Prints a scene page's size and its first frame time in Debian's headless
// Chromium (SwiftShader WebGL): from the start of loading to the first frame
// with the models, as the page records it, and the wall time until then.
// Options after the runs go to PexoraExport (e.g. --triangles 0).
//
//   node bench/firstFrame.mjs PexoraExport DATASET_FOLDER [RUNS [EXPORT OPTIONS...]]
import { spawnSync } from 'node:child_process';
import { statSync, mkdtempSync, rmSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';
import { glbOfPage } from '../test/support/pageWriter.mjs';
import { launchBrowser, openPage } from '../test/support/browser.mjs';

const [exportProgram, folder, runsText, ...exportOptions] = process.argv.slice(2);
if (!exportProgram || !folder) {
  console.error('Usage: node bench/firstFrame.mjs PexoraExport DATASET_FOLDER [RUNS]');
  process.exit(2);
}
const runs = Number(runsText || 3);
const scratch = mkdtempSync(join(tmpdir(), 'pexora-page-bench-'));
try {
  const file = join(scratch, 'scene.html');
  const writing = Date.now();
  const written = spawnSync(resolve(exportProgram), [resolve(folder), '--page', file, ...exportOptions], { encoding: 'utf8' });
  const writeMs = Date.now() - writing;
  if (written.status !== 0) {
    console.error(`PexoraExport failed: ${written.stderr.trim()}`);
    process.exit(1);
  }
  const html = readFileSync(file);
  const glb = glbOfPage(html.toString('utf8'));
  const mb = (bytes) => (bytes / 1e6).toFixed(2);
  console.log(`page ${folder}: ${mb(statSync(file).size)} MB (${mb(gzipSync(html).length)} MB gzipped), GLB ${mb(glb.length)} MB, written in ${writeMs} ms`);
  const browser = await launchBrowser();
  try {
    for (let run = 1; run <= runs; ++run) {
      const started = Date.now();
      const { page } = await openPage(browser, file);
      const wall = Date.now() - started;
      const firstFrame = await page.evaluate(() => Number(document.documentElement.dataset.firstFrameMs));
      console.log(`run ${run}: first frame ${firstFrame} ms after the page began loading; ${wall} ms from the browser's request to two frames later`);
      await page.close();
    }
  } finally {
    await browser.close();
  }
} finally {
  rmSync(scratch, { recursive: true, force: true });
}

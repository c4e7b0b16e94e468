// Writes a scene page for the tests with PexoraExport's --page, and takes
// the GLB back out of a page.
import { spawnSync } from 'node:child_process';
import { gunzipSync } from 'node:zlib';

// Writes the page of `folder` to `output`; returns the exporter's status
// and standard error.
export function writePage(exportProgram, folder, output, mode = 3) {
  const run = spawnSync(exportProgram, [folder, '--page', output, '--mode', String(mode)], { encoding: 'utf8' });
  return { status: run.status, stderr: run.stderr };
}

// The GLB inside a page: base64, gunzipped.
export function glbOfPage(html) {
  const match = html.match(/<script id="pexora-model" type="application\/octet-stream">([^<]*)<\/script>/);
  if (!match) {
    throw new Error('the page holds no pexora-model element');
  }
  return gunzipSync(Buffer.from(match[1], 'base64'));
}

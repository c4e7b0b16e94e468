// The viewer's own pictures of a dataset: PexoraSnapshot run in its folder
// (mode-0.png ... mode-5.png, top-view.png).
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { setting } from './setting.mjs';

export function viewerSnapshots(datasetFolder, outputFolder) {
  const env = { ...process.env };
  // The sanitizer build's tests keep Mesa's driver loaded to the end.
  if (env.PEXORA_TEST_PRELOAD) {
    env.LD_PRELOAD = env.PEXORA_TEST_PRELOAD;
  }
  const run = spawnSync(setting('PEXORA_SNAPSHOT'), [outputFolder], { cwd: datasetFolder, env, encoding: 'utf8' });
  assert.equal(run.status, 0, `PexoraSnapshot in ${datasetFolder}: ${run.stderr}`);
}

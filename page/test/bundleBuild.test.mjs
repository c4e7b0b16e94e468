// The committed bundle is what `npm run build` makes from this tree and the
// lock file, byte for byte; it cannot end the page's script element.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const pageDir = resolve(fileURLToPath(import.meta.url), '../..');
const scratch = mkdtempSync(join(tmpdir(), 'pexora-bundle-'));
after(() => rmSync(scratch, { recursive: true, force: true }));

test('npm run build rebuilds the committed bundle to the same bytes', () => {
  const output = join(scratch, 'pexora-page.js');
  const run = spawnSync('npm', ['run', '--silent', 'build', '--', output], { cwd: pageDir, encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  const built = readFileSync(output);
  const committed = readFileSync(join(pageDir, 'dist/pexora-page.js'));
  assert.ok(built.equals(committed), `the bundle differs from page/dist/pexora-page.js (${built.length} against ${committed.length} bytes): run npm run build in page/`);
  const text = built.toString('utf8').toLowerCase();
  assert.ok(!text.includes('</script') && !text.includes('<!--'));
  assert.match(built.toString('utf8'), /Copyright 2010-\d+ Three\.js Authors[\s\S]*SPDX-License-Identifier: MIT/);
});

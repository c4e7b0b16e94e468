// A page whose models had more triangles than its budget says so, on one
// line at the window's foot, with the counts; a page of every triangle says
// nothing of it.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setting } from './support/setting.mjs';
import { launchBrowser, openPage } from './support/browser.mjs';

const scratch = mkdtempSync(join(tmpdir(), 'pexora-simplified-page-'));
after(() => rmSync(scratch, { recursive: true, force: true }));

function sceneOf(file) {
  const html = readFileSync(file, 'utf8');
  return JSON.parse(html.match(/<script id="pexora-scene" type="application\/json">([^<]*)<\/script>/)[1]);
}

// The budget given, and whether the page says it simplified models.
const cases = [
  { options: ['--triangles', '1000'], said: true },
  { options: [], said: false },
];

test('the page says which models it simplified, and only then', async () => {
  const browser = await launchBrowser();
  try {
    for (const { options, said } of cases) {
      const file = join(scratch, `page${options.join('')}.html`);
      const run = spawnSync(setting('PEXORA_EXPORT'), [setting('PEXORA_SMALL_DATASET_DIR'), '--page', file, ...options]);
      assert.equal(run.status, 0, String(run.stderr));
      const { page, log } = await openPage(browser, file);
      assert.deepEqual(log.errors, []);
      assert.equal(await page.evaluate(() => document.documentElement.dataset.pexora), 'ready');
      const note = await page.evaluate(() => {
        const element = document.querySelector('.pexora-simplified');
        const box = element.getBoundingClientRect();
        return { hidden: element.hidden, text: element.textContent, title: element.title, top: box.top, bottom: box.bottom, right: box.right };
      });
      assert.equal(note.hidden, !said, `${options}: the note ${note.hidden ? 'hidden' : 'shown'}`);
      if (said) {
        const expected = sceneOf(file).simplified;
        assert.match(expected, /^Simplified for this page to at most 1,000 triangles a model: C1 15,628 to \d{3}, /);
        assert.equal(note.text, expected);
        assert.equal(note.title, expected);
        // One line, inside the window, below the credit.
        assert.ok(note.bottom <= 800 && note.right <= 800 && note.bottom - note.top < 20, JSON.stringify(note));
        assert.ok(note.top > 760, JSON.stringify(note));
      } else {
        assert.equal(sceneOf(file).simplified, undefined);
      }
      await page.close();
    }
  } finally {
    await browser.close();
  }
});

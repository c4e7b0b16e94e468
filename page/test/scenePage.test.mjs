// The scene page of the reference data in headless Chromium, as a user sees
// it: each display mode and the top view against the viewer's own pictures
// (PexoraSnapshot) by pixel classes, the figures panel against
// PexoraMeasure, the name under a resting pointer, the mode stepped by the
// middle button and by space, no request besides the page, and a dataset
// folder whose name is HTML shown as text.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, mkdirSync, readFileSync, rmSync, symlinkSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setting } from './support/setting.mjs';
import { writePage } from './support/pageWriter.mjs';
import { launchBrowser, openPage } from './support/browser.mjs';
import { decodePng, countClasses } from './support/pixels.mjs';
import { viewerSnapshots } from './support/snapshots.mjs';

// Measured on the reference data (viewer, page): the pink barrels within
// 0.6%, green and red within 5% where the two translucent volumes overlap
// (blending in two passes against the viewer's depth peeling), white within
// 1% (the page's buttons and fonts). The tolerances leave room above that.
const tolerance = { pink: 0.03, green: 0.08, red: 0.08, white: 0.02 };
// A class the viewer hardly shows stays as scarce.
const scarce = 100;

const modeLabels = ['0: control solid', '1: control transparent, deprived solid',
  '2: control solid, deprived transparent', '3 control transparent, deprived transparent', '4 barrel map',
  '5 deprived solid'];

let scratch;
let browser;
let snapshots;
let referencePage;

before(() => {
  scratch = mkdtempSync(join(tmpdir(), 'pexora-scene-page-'));
  const reference = setting('PEXORA_REFERENCE_DIR');
  snapshots = join(scratch, 'snapshots');
  viewerSnapshots(reference, snapshots);
  referencePage = join(scratch, 'reference.html');
  const written = writePage(setting('PEXORA_EXPORT'), reference, referencePage, 3);
  assert.equal(written.status, 0, written.stderr);
});

after(async () => {
  if (browser) {
    await browser.close();
  }
  rmSync(scratch, { recursive: true, force: true });
});

async function shot(page) {
  // Two frames: what the last change drew is on screen.
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  return decodePng(await page.screenshot({ type: 'png' }));
}

async function goTo(page, fragment) {
  await page.evaluate((f) => {
    window.location.hash = f;
  }, fragment);
}

function assertLikeViewer(actual, expected, what) {
  for (const name of Object.keys(tolerance)) {
    const want = expected[name];
    const got = actual[name];
    if (want < scarce) {
      assert.ok(got < scarce, `${what}: ${got} ${name} pixels where the viewer shows ${want}`);
    } else {
      assert.ok(Math.abs(got - want) <= tolerance[name] * want,
        `${what}: ${got} ${name} pixels, the viewer ${want} (within ${100 * tolerance[name]}%)`);
    }
  }
}

async function modeText(page) {
  return page.$eval('.pexora-mode', (e) => e.textContent);
}

// A pixel of the class well inside its region: all of its neighbours 6
// pixels away are of the class too.
function insidePixel(image, isClass) {
  for (let y = 6; y < image.height - 6; y += 3) {
    for (let x = 6; x < image.width - 6; x += 3) {
      if ([[0, 0], [6, 0], [-6, 0], [0, 6], [0, -6]].every(([dx, dy]) => isClass(image, x + dx, y + dy))) {
        return [x, y];
      }
    }
  }
  return null;
}
const rgbAt = (image, x, y) => [...image.rgb.subarray(3 * (y * image.width + x), 3 * (y * image.width + x) + 3)];
const pureGreen = (image, x, y) => { const [r, g, b] = rgbAt(image, x, y); return g > 100 && r < 40 && b < 40; };
const pureRed = (image, x, y) => { const [r, g, b] = rgbAt(image, x, y); return r > 100 && g < 40 && b < 40; };
const pink = (image, x, y) => { const [r, g, b] = rgbAt(image, x, y); return r > 200 && g > 120 && g < 200 && Math.abs(g - b) < 10; };

async function nameAfterRest(page, point) {
  await page.mouse.move(point[0] - 20, point[1] - 20);
  await page.mouse.move(point[0], point[1]);
  const early = await page.$eval('.pexora-name', (e) => (e.hidden ? '' : e.textContent));
  await new Promise((done) => setTimeout(done, 1200));
  const late = await page.$eval('.pexora-name', (e) => (e.hidden ? '' : e.textContent));
  return { early, late };
}

function measuredFigures(folder) {
  const run = spawnSync(setting('PEXORA_MEASURE'), [folder], { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  const figures = {};
  for (const line of run.stdout.trim().split('\n').slice(1)) {
    const [, subject, figure, value] = line.split(',');
    figures[`${subject} ${figure}`] = Number(value);
  }
  return figures;
}

const cases = [
  ...modeLabels.map((label, mode) => ({
    name: `mode ${mode} as the viewer draws it`,
    async run(page) {
      await goTo(page, `#mode=${mode}&view=start&panel=none`);
      assert.equal(await modeText(page), label);
      const viewer = decodePng(readFileSync(join(snapshots, `mode-${mode}.png`)));
      assertLikeViewer(countClasses(await shot(page)), countClasses(viewer), `mode ${mode}`);
    },
  })),
  {
    name: 'the top view as the viewer draws it, and back',
    async run(page) {
      await goTo(page, '#mode=0&view=start&panel=none');
      const start = countClasses(await shot(page));
      await page.keyboard.press('t');
      const viewer = decodePng(readFileSync(join(snapshots, 'top-view.png')));
      assertLikeViewer(countClasses(await shot(page)), countClasses(viewer), 'top view');
      await page.keyboard.press('t');
      assert.deepEqual(countClasses(await shot(page)), start, 't again: the start view');
    },
  },
  {
    name: "the figures panel's numbers are PexoraMeasure's",
    async run(page) {
      await goTo(page, '#mode=3&view=start&panel=none');
      assert.equal(await page.$eval('#pexora-figures', (e) => e.hidden), true);
      await page.keyboard.press('m');
      const text = await page.$eval('#pexora-figures', (e) => (e.hidden ? null : e.textContent));
      assert.ok(text, 'm shows the figures');
      const measured = measuredFigures(setting('PEXORA_REFERENCE_DIR'));
      const lines = [...text.matchAll(/^\s*(\S+)\s+([-\d.e+]+) mm²\s+([-\d.e+]+) mm³\s+(-?\d+), (-?\d+), (-?\d+)/gm)];
      const named = new Set(lines.map((m) => m[1]));
      assert.ok(named.has('control') && named.has('deprived'), `figures of both volumes in:\n${text}`);
      for (const [, name, area, volume, ...centroid] of lines) {
        // Four significant digits.
        const close = (shown, value) => Math.abs(shown - value) <= 6e-4 * Math.abs(value);
        assert.ok(close(Number(area), measured[`${name} area`] / 1e6), `${name} area ${area}`);
        assert.ok(close(Number(volume), measured[`${name} volume`] / 1e9), `${name} volume ${volume}`);
        ['x', 'y', 'z'].forEach((axis, i) => {
          assert.ok(Math.abs(Number(centroid[i]) - measured[`${name} centroid_${axis}`]) <= 0.51, `${name} centroid ${axis}`);
        });
      }
      await page.keyboard.press('h');
      assert.deepEqual(await page.$$eval('.pexora-panel', (panels) => panels.map((p) => p.hidden)), [false, true],
        'h shows the help in place of the figures');
      await page.keyboard.press('h');
    },
  },
  {
    name: 'a resting pointer names what is under it',
    async run(page) {
      const places = [
        { fragment: '#mode=0&view=start&panel=none', isClass: pureGreen, expected: /^control$/ },
        { fragment: '#mode=5&view=start&panel=none', isClass: pureRed, expected: /^deprived$/ },
        { fragment: '#mode=4&view=top&panel=none', isClass: pink, expected: /^([BCDE][1-4]|DE|GA|BE)$/ },
      ];
      for (const place of places) {
        await goTo(page, place.fragment);
        const point = insidePixel(await shot(page), place.isClass);
        assert.ok(point, `a pixel to point at for ${place.fragment}`);
        const { early, late } = await nameAfterRest(page, point);
        assert.equal(early, '', 'no name before the pointer rests');
        assert.match(late, place.expected, `${place.fragment} at ${point}`);
      }
      const { late } = await nameAfterRest(page, [700, 700]);
      assert.equal(late, '', 'no name over the background');
      await page.mouse.move(790, 400);
    },
  },
  {
    name: 'the middle button and space step the mode, after 5 comes 0',
    async run(page) {
      await goTo(page, '#mode=4&view=start&panel=none');
      await page.mouse.click(400, 600, { button: 'middle' });
      assert.equal(await modeText(page), modeLabels[5]);
      await page.keyboard.press(' ');
      assert.equal(await modeText(page), modeLabels[0]);
      assert.match(await page.evaluate(() => window.location.hash), /mode=0/);
      const viewer = decodePng(readFileSync(join(snapshots, 'mode-0.png')));
      assertLikeViewer(countClasses(await shot(page)), countClasses(viewer), 'mode 0 after the steps');
    },
  },
  {
    name: 'a tap on a mode\'s button shows that mode',
    async run(page) {
      await goTo(page, '#mode=0&view=start&panel=none');
      await page.click('button[data-action="mode5"]');
      assert.equal(await modeText(page), modeLabels[5]);
      const viewer = decodePng(readFileSync(join(snapshots, 'mode-5.png')));
      assertLikeViewer(countClasses(await shot(page)), countClasses(viewer), 'mode 5 from its button');
    },
  },
];

test('the reference scene page', async (t) => {
  browser = await launchBrowser();
  const { page, log } = await openPage(browser, referencePage, '#mode=3&view=top&panel=figures');
  await t.test('it opens as its fragment says, titled by its dataset', async () => {
    assert.equal(await page.evaluate(() => document.documentElement.dataset.pexora), 'ready');
    assert.equal(await page.title(), 'Pexora: bin');
    assert.equal(await modeText(page), modeLabels[3]);
    assert.equal(await page.$eval('#pexora-figures', (e) => e.hidden), false);
  });
  for (const c of cases) {
    await t.test(c.name, () => c.run(page));
  }
  await t.test('no request besides the page itself, no error', () => {
    assert.deepEqual(log.requests.map((url) => url.split('#')[0]), [`file://${referencePage}`]);
    assert.deepEqual(log.errors, []);
    assert.deepEqual(log.dialogs, []);
  });
});

test('a dataset folder named as HTML is shown as text', async () => {
  const name = '<img src=x onerror=alert(1)>';
  const folder = join(scratch, name);
  mkdirSync(folder);
  symlinkSync(join(setting('PEXORA_SMALL_DATASET_DIR'), 'vrmlData'), join(folder, 'vrmlData'));
  const file = join(scratch, 'html-name.html');
  const written = writePage(setting('PEXORA_EXPORT'), folder, file, 3);
  assert.equal(written.status, 0, written.stderr);
  browser = browser || (await launchBrowser());
  const { page, log } = await openPage(browser, file);
  assert.equal(await page.title(), `Pexora: ${name}`);
  assert.equal(await page.$$eval('img', (images) => images.length), 0);
  await new Promise((done) => setTimeout(done, 500));
  assert.deepEqual(log.dialogs, []);
  assert.deepEqual(log.errors, []);
  await page.close();
});

// Orientation: a page of three small boxes at known places, where the
// viewer draws them. At the start camera (on +x, looking down -x, z up) a
// box at -y lies left, one at +y right, one raised above; mirrored or
// upside down, the page would put them elsewhere. Two barrel files only:
// the others are missing, and the page names them.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setting } from './support/setting.mjs';
import { writePage } from './support/pageWriter.mjs';
import { launchBrowser, openPage } from './support/browser.mjs';
import { decodePng, countClasses } from './support/pixels.mjs';
import { viewerSnapshots } from './support/snapshots.mjs';

// An axis-aligned box as VRML faces, wound outwards.
function boxVrml(centre, half) {
  const points = [];
  for (let i = 0; i < 8; ++i) {
    points.push([i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1].map((s, a) => centre[a] + s * half[a]));
  }
  const quads = [[0, 2, 3, 1], [4, 5, 7, 6], [0, 1, 5, 4], [2, 6, 7, 3], [0, 4, 6, 2], [1, 3, 7, 5]];
  const faces = quads.flatMap(([a, b, c, d]) => [`${a}, ${b}, ${c}, -1`, `${a}, ${c}, ${d}, -1`]);
  return `#VRML V2.0 utf8
Shape {
  geometry IndexedFaceSet {
    coord Coordinate { point [ ${points.map((p) => p.join(' ')).join(', ')} ] }
    coordIndex [ ${faces.join(', ')} ]
  }
}
`;
}

// Each box is a different size, so a swap changes the halves' counts.
const boxes = [
  { file: 'BarrelC1.vrml', centre: [0, -900, -1100], half: [150, 150, 150] },
  { file: 'BarrelC2.vrml', centre: [0, 700, -1100], half: [80, 80, 80] },
  { file: 'BarrelC3.vrml', centre: [0, -300, -500], half: [110, 110, 110] },
];

const scratch = process.env.PEXORA_KEEP_DIR || mkdtempSync(join(tmpdir(), 'pexora-box-page-'));
after(() => process.env.PEXORA_KEEP_DIR || rmSync(scratch, { recursive: true, force: true }));

test('a page of boxes shows left, right and up as the viewer does', async () => {
  const dataset = join(scratch, 'boxes');
  mkdirSync(join(dataset, 'vrmlData'), { recursive: true });
  for (const box of boxes) {
    writeFileSync(join(dataset, 'vrmlData', box.file), boxVrml(box.centre, box.half));
  }
  const file = join(scratch, 'boxes.html');
  const written = writePage(setting('PEXORA_EXPORT'), dataset, file, 0);
  assert.equal(written.status, 1, 'missing files: exit status 1');
  viewerSnapshots(dataset, join(scratch, 'snapshots'));
  const viewer = decodePng(readFileSync(join(scratch, 'snapshots', 'mode-0.png')));

  const browser = await launchBrowser();
  try {
    const { page, log } = await openPage(browser, file, '#mode=0');
    const png = await page.screenshot({ type: 'png' });
    writeFileSync(join(scratch, 'page.png'), png);
    const shown = decodePng(png);
    // Below the line that names the missing files.
    const halves = {
      left: [0, 100, 400, 800],
      right: [400, 100, 800, 800],
      upper: [0, 100, 800, 400],
      lower: [0, 400, 800, 800],
    };
    for (const [half, region] of Object.entries(halves)) {
      const want = countClasses(viewer, region).pink;
      const got = countClasses(shown, region).pink;
      assert.ok(Math.abs(got - want) <= 0.05 * want + 50, `${half} half: ${got} pink pixels, the viewer ${want}`);
    }
    // Known places: the big box left of the middle, the small one right.
    assert.ok(countClasses(shown, halves.left).pink > 3 * countClasses(shown, halves.right).pink);
    const missing = await page.$eval('.pexora-missing', (e) => (e.hidden ? '' : e.textContent));
    assert.match(missing, /vrmlData\/BarrelC4\.vrml/);
    assert.match(missing, /vrmlData\/controlHighresVolNormPer60\.vrml/);
    assert.doesNotMatch(missing, /BarrelC1\.vrml/);
    assert.deepEqual(log.errors, []);
  } finally {
    await browser.close();
  }
});

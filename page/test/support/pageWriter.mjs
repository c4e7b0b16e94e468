// Writes a scene page for the tests: with PexoraExport's --page when the
// program has it; otherwise from its --glb model and a scene description
// made here, in the same skeleton, with the bundle of this tree.
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join, resolve } from 'node:path';
import { gunzipSync, gzipSync } from 'node:zlib';
import { fileURLToPath } from 'node:url';

const bundlePath = resolve(fileURLToPath(import.meta.url), '../../../dist/pexora-page.js');

export function hasPageOption(exportProgram) {
  const help = spawnSync(exportProgram, ['--help'], { encoding: 'utf8' });
  return /--page/.test(help.stdout || '');
}

// The viewer's table, layout and modes, as the scene description carries them.
const barrel = [1.0, 0.7, 0.7];
const models = [
  ...['C', 'D', 'E', 'B'].flatMap((row) => [1, 2, 3, 4].map((arc) => ({
    name: `${row}${arc}`, role: 'barrel', row, arc, color: barrel, opacity: row === 'B' ? 0.6 : 1.0,
    file: `Barrel${row}${arc}.vrml` }))),
  ...['DE', 'GA', 'BE'].map((name) => ({ name, role: 'barrel', row: '', arc: 0, color: barrel, opacity: 0.6,
    file: `Barrel${name}.vrml` })),
  { name: 'deprived', role: 'volume', row: '', arc: 0, color: [1, 0, 0], opacity: 0, file: 'deprivedHighresVolNormPer60.vrml' },
  { name: 'control', role: 'volume', row: '', arc: 0, color: [0, 1, 0], opacity: 1, file: 'controlHighresVolNormPer60.vrml' },
];
const modes = [
  { label: '0: control solid', deprived: 0.0, control: 1.0 },
  { label: '1: control transparent, deprived solid', deprived: 1.0, control: 0.5 },
  { label: '2: control solid, deprived transparent', deprived: 0.5, control: 1.0 },
  { label: '3 control transparent, deprived transparent', deprived: 0.5, control: 0.5 },
  { label: '4 barrel map', deprived: 0.0, control: 0.0 },
  { label: '5 deprived solid', deprived: 1.0, control: 0.0 },
];
const startCamera = { position: [5000, 0, -1100], focalPoint: [0, 0, -1100], viewUp: [0, 0, 1], viewAngle: 30 };

function glbJson(bytes) {
  const length = bytes.readUInt32LE(12);
  return JSON.parse(bytes.subarray(20, 20 + length).toString('utf8'));
}

// One line a model, as the viewer's figures panel writes them.
function figuresText(nodes) {
  const lines = ['Figures (m: close)', ''];
  for (const node of nodes) {
    const e = node.extras;
    if (!e) {
      continue;
    }
    let line = node.name.padEnd(10) + `${(e.area.value / 1e6).toPrecision(4)} mm²`.padEnd(13);
    if (e.volume && e.volume.value !== null) {
      line += `${(e.volume.value / 1e9).toPrecision(4)} mm³`.padEnd(13);
      line += e.centroid.value.map((v) => v.toFixed(0)).join(', ');
    }
    lines.push(line);
  }
  const width = Math.max(...lines.map((l) => l.length));
  return lines.map((l) => ` ${l.padEnd(width)} `).join('\n');
}

export function sceneDescription(glb, dataset, mode, problems) {
  const nodes = glbJson(glb).nodes;
  const named = new Set(nodes.map((n) => n.name));
  const entries = models.map(({ file, ...m }) => {
    const opacity = m.role === 'volume' ? modes[mode][m.name] : m.opacity;
    return { ...m, opacity, shown: named.has(m.name) };
  });
  const missing = models.filter((m) => !named.has(m.name)).map((m) => {
    const file = `vrmlData/${m.file}`;
    const reason = problems.find((line) => line.includes(m.file)) || '';
    return { file, reason };
  });
  return {
    dataset, mode, modes, models: entries, missing,
    labels: [
      { text: 'C1', position: [-800, 377, -650], scale: 100, color: barrel },
      { text: 'E3', position: [761, -415, -650], scale: 100, color: barrel },
    ],
    axes: { origin: [0, 0, -700], length: 1 },
    camera: startCamera, startCamera, view: 'start', panel: 'none',
    credit: 'Pexora\nby the Pexora developers\n(c) the Pexora developers and their institute',
    figures: figuresText(nodes.filter((n) => n.extras)),
    window: [800, 800],
  };
}

export function scriptSafeJson(value) {
  return JSON.stringify(value).replace(/</g, '\\u003c').replace(/>/g, '\\u003e').replace(/&/g, '\\u0026');
}

export function pageHtml(scene, glb, bundle) {
  return `<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; script-src 'unsafe-inline'; style-src 'unsafe-inline'; img-src data: blob:">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Pexora</title>
</head>
<body>
<script id="pexora-scene" type="application/json">${scriptSafeJson(scene)}</script>
<script id="pexora-model" type="application/octet-stream">${gzipSync(glb).toString('base64')}</script>
<script>
${bundle}
</script>
</body>
</html>
`;
}

// Writes the page of `folder` to `output`; returns the exporter's status
// and standard error.
export function writePage(exportProgram, folder, output, mode = 3) {
  if (hasPageOption(exportProgram)) {
    const run = spawnSync(exportProgram, [folder, '--page', output, '--mode', String(mode)], { encoding: 'utf8' });
    return { status: run.status, stderr: run.stderr };
  }
  return writeTestPage(exportProgram, folder, output, mode);
}

// The page from the exporter's --glb model and a description made here.
export function writeTestPage(exportProgram, folder, output, mode = 3) {
  const scratch = mkdtempSync(join(tmpdir(), 'pexora-page-'));
  try {
    const glbFile = join(scratch, 'scene.glb');
    const run = spawnSync(exportProgram, [folder, '--glb', glbFile, '--mode', String(mode)], { encoding: 'utf8' });
    const glb = readFileSync(glbFile);
    const problems = run.stderr.split('\n').filter(Boolean);
    const scene = sceneDescription(glb, basename(resolve(folder)), mode, problems);
    writeFileSync(output, pageHtml(scene, glb, readFileSync(bundlePath, 'utf8')));
    return { status: run.status, stderr: run.stderr };
  } finally {
    rmSync(scratch, { recursive: true, force: true });
  }
}

// The GLB inside a page: base64, gunzipped.
export function glbOfPage(html) {
  const match = html.match(/<script id="pexora-model" type="application\/octet-stream">([^<]*)<\/script>/);
  if (!match) {
    throw new Error('the page holds no pexora-model element');
  }
  return gunzipSync(Buffer.from(match[1], 'base64'));
}

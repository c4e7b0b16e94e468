// The scene's glTF models as other programs read them: PexoraExport's --glb
// file and the GLB inside a scene page, both of the small dataset, through
// Khronos' validator (no error, no warning) and three's GLTFLoader (each
// model's triangles and bounds as the file's accessors give them).
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import * as THREE from 'three';
import { GLTFLoader } from 'three/examples/jsm/loaders/GLTFLoader.js';
import { validateBytes } from 'gltf-validator';
import { setting } from './support/setting.mjs';
import { writePage, glbOfPage } from './support/pageWriter.mjs';

const scratch = mkdtempSync(join(tmpdir(), 'pexora-glb-'));
after(() => rmSync(scratch, { recursive: true, force: true }));

function glbJson(bytes) {
  const length = bytes.readUInt32LE(12);
  return JSON.parse(bytes.subarray(20, 20 + length).toString('utf8'));
}

// What the file itself says of each model: triangles (indices / 3) and the
// box of its positions in the root's units, from the accessors' min and max
// through the node's translation and scale.
function declaredModels(json) {
  const root = json.nodes[json.scenes[json.scene ?? 0].nodes[0]];
  return root.children.map((index) => {
    const node = json.nodes[index];
    const primitive = json.meshes[node.mesh].primitives[0];
    const position = json.accessors[primitive.attributes.POSITION];
    const scale = node.scale ?? [1, 1, 1];
    const translation = node.translation ?? [0, 0, 0];
    const corner = (v) => v.map((x, a) => x * scale[a] + translation[a]);
    return {
      name: node.name,
      triangles: json.accessors[primitive.indices].count / 3,
      min: corner(position.min),
      max: corner(position.max),
    };
  });
}

function loaded(bytes) {
  const buffer = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength);
  return new Promise((resolve, reject) => new GLTFLoader().parse(buffer, '', resolve, reject));
}

const sources = [
  {
    name: 'PexoraExport --glb',
    glb() {
      const file = join(scratch, 'small.glb');
      const run = spawnSync(setting('PEXORA_EXPORT'), [setting('PEXORA_SMALL_DATASET_DIR'), '--glb', file]);
      assert.equal(run.status, 0, String(run.stderr));
      return readFileSync(file);
    },
  },
  {
    name: 'the GLB inside a scene page',
    glb() {
      const file = join(scratch, 'small.html');
      const run = writePage(setting('PEXORA_EXPORT'), setting('PEXORA_SMALL_DATASET_DIR'), file);
      assert.equal(run.status, 0, run.stderr);
      return glbOfPage(readFileSync(file, 'utf8'));
    },
  },
  {
    name: 'the GLB inside a scene page over its triangle budget',
    glb() {
      const file = join(scratch, 'simplified.html');
      const run = spawnSync(setting('PEXORA_EXPORT'), [setting('PEXORA_SMALL_DATASET_DIR'), '--page', file, '--triangles', '1000']);
      assert.equal(run.status, 0, String(run.stderr));
      return glbOfPage(readFileSync(file, 'utf8'));
    },
  },
];

for (const source of sources) {
  test(`${source.name}: valid glTF that three reads back`, async () => {
    const bytes = source.glb();
    const report = await validateBytes(new Uint8Array(bytes));
    const issues = report.issues.messages.filter((m) => m.severity <= 1).map((m) => `${m.code} ${m.pointer}: ${m.message}`);
    assert.equal(report.issues.numErrors, 0, issues.join('\n'));
    assert.equal(report.issues.numWarnings, 0, issues.join('\n'));

    const declared = declaredModels(glbJson(bytes));
    assert.equal(declared.length, 21);
    const gltf = await loaded(bytes);
    const root = gltf.scene.children[0];
    root.scale.set(1, 1, 1);
    gltf.scene.updateMatrixWorld(true);
    for (const model of declared) {
      const object = root.getObjectByName(model.name);
      assert.ok(object && object.isMesh, `${model.name}: a mesh`);
      assert.equal(object.geometry.index.count / 3, model.triangles, `${model.name}: triangles`);
      const box = new THREE.Box3().setFromObject(object, true);
      // Quantized positions land on the declared box within a step.
      const slack = 1e-3 * Math.max(...model.max.map((x, a) => x - model.min[a]));
      box.min.toArray().forEach((x, a) => assert.ok(Math.abs(x - model.min[a]) <= slack, `${model.name} min ${a}`));
      box.max.toArray().forEach((x, a) => assert.ok(Math.abs(x - model.max[a]) <= slack, `${model.name} max ${a}`));
    }
  });
}

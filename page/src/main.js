// The scene page: reads the scene description and the model the HTML writer
// put into the page, and shows them as the viewer does.
import * as THREE from 'three';
import { readScene, openingState, withFragment, fragmentOf } from './sceneData.js';
import { loadModel } from './modelLoader.js';
import { sceneModels } from './models.js';
import { View } from './view.js';
import { decorations } from './decorations.js';
import { addStyle } from './style.js';
import { Texts } from './texts.js';
import { Panels } from './panels.js';
import { Desk, picker } from './desk.js';
import { topCamera } from './topView.js';

// The viewer's colours as they are: no conversion between colour spaces.
THREE.ColorManagement.enabled = false;

const zoomStep = 1.25;

function markState(doc, state) {
  doc.documentElement.dataset.pexora = state;
}

async function start(doc) {
  addStyle(doc);
  const scene = readScene(doc);
  doc.title = `Pexora: ${scene.dataset}`;

  const canvas = doc.createElement('canvas');
  canvas.id = 'pexora-canvas';
  canvas.tabIndex = 0;
  const overlay = doc.createElement('div');
  overlay.className = 'pexora-overlay';
  doc.body.append(canvas, overlay);

  const texts = new Texts(doc, overlay, scene);
  const panels = new Panels(doc, overlay, scene.figures);
  const view = new View(canvas);
  const startCamera = scene.startCamera || scene.camera;
  view.setCamera(scene.camera || startCamera);
  view.add(decorations(scene));

  let state = openingState(scene, window.location.hash);
  let models = [];

  const apply = (next, fromFragment) => {
    const previous = state;
    state = next;
    const mode = scene.modes[state.mode];
    const shownVolumes = new Set();
    for (const model of models) {
      if (model.entry.role === 'volume' && mode && model.entry.name in mode) {
        model.setOpacity(mode[model.entry.name]);
      }
      if (model.entry.role === 'volume' && model.shown) {
        shownVolumes.add(model.entry.name);
      }
    }
    texts.showMode(mode ? mode.label : '', shownVolumes);
    panels.show(state.panel);
    if (previous === null || previous.view !== state.view) {
      if (state.view === 'top') {
        view.setCamera(topCamera(models, view.aspect, startCamera));
      } else if (previous !== null) {
        view.setCamera(startCamera);
      }
    }
    if (!fromFragment) {
      try {
        history.replaceState(null, '', fragmentOf(state));
      } catch {
        // Some file:// pages refuse; the fragment is a convenience.
      }
    }
    view.invalidate();
  };

  const zoom = (factor) => {
    const { camera, controls } = view;
    camera.position.sub(controls.target).divideScalar(factor).add(controls.target);
    view.invalidate();
  };
  const actions = {
    mode: () => apply({ ...state, mode: (state.mode + 1) % scene.modes.length }),
    top: () => apply({ ...state, view: state.view === 'top' ? 'start' : 'top' }),
    help: () => apply({ ...state, panel: state.panel === 'help' ? 'none' : 'help' }),
    figures: () => apply({ ...state, panel: state.panel === 'figures' ? 'none' : 'figures' }),
    zoomIn: () => zoom(zoomStep),
    zoomOut: () => zoom(1 / zoomStep),
  };
  scene.modes.forEach((_, mode) => {
    actions[`mode${mode}`] = () => apply({ ...state, mode });
  });
  let pickName = () => '';
  new Desk(doc, canvas, overlay, texts, (action) => actions[action](), (x, y) => pickName(x, y));
  window.addEventListener('hashchange', () => apply(withFragment(state, scene.modes.length, window.location.hash), true));

  // The texts are up before the model is read.
  const opening = state;
  state = null;
  apply({ ...opening, view: 'start' }, true);

  try {
    const gltf = await loadModel(doc);
    const loaded = sceneModels(gltf, scene.models || []);
    models = loaded.models;
    view.add(loaded.root);
    pickName = picker(view, models);
    apply(opening, true);
  } catch (error) {
    texts.showProblem(`Cannot show the models: ${error && error.message ? error.message : error}`);
    markState(doc, 'failed');
  }
  // The first frame, with the models, since the page began to load.
  view.onFrame = () => {
    doc.documentElement.dataset.firstFrameMs = String(Math.round(performance.now()));
    if (doc.documentElement.dataset.pexora !== 'failed') {
      markState(doc, 'ready');
    }
    view.onFrame = null;
  };
  view.start();
}

function run() {
  start(document).catch((error) => {
    const line = document.createElement('div');
    line.textContent = `Pexora: cannot show this page: ${error && error.message ? error.message : error}`;
    document.body.appendChild(line);
    markState(document, 'failed');
  });
}

if (document.readyState === 'loading') {
  document.addEventListener('DOMContentLoaded', run);
} else {
  run();
}

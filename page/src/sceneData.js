// What the HTML writer put into the page: the scene's description (JSON)
// and the fragment's overrides of its mode, view and panel.

const views = ['start', 'top'];
const panels = ['none', 'help', 'figures'];

export function readScene(doc) {
  const element = doc.getElementById('pexora-scene');
  if (!element) {
    throw new Error('the page holds no scene description (pexora-scene)');
  }
  return JSON.parse(element.textContent);
}

// The state to open with: the scene's, then the fragment's
// ("#mode=3&view=top&panel=figures"); unknown keys and values are ignored.
export function openingState(scene, hash) {
  const state = {
    mode: Number.isInteger(scene.mode) ? scene.mode : 0,
    view: views.includes(scene.view) ? scene.view : 'start',
    panel: panels.includes(scene.panel) ? scene.panel : 'none',
  };
  return withFragment(state, scene.modes.length, hash);
}

export function withFragment(state, modeCount, hash) {
  const next = { ...state };
  const params = new URLSearchParams(String(hash || '').replace(/^#/, ''));
  const mode = params.get('mode');
  if (mode !== null && /^\d+$/.test(mode) && Number(mode) < modeCount) {
    next.mode = Number(mode);
  }
  if (views.includes(params.get('view'))) {
    next.view = params.get('view');
  }
  if (panels.includes(params.get('panel'))) {
    next.panel = params.get('panel');
  }
  return next;
}

export function fragmentOf(state) {
  return `#mode=${state.mode}&view=${state.view}&panel=${state.panel}`;
}

// The page's input: keys (h, m, t, space), the middle button, a button a
// display mode and one a key for touch screens, and the name of the model under a resting pointer.
// Every change of state goes through one function the page gives.
import * as THREE from 'three';

// As the viewer: a pointer at rest this long gets the name under it.
const restMilliseconds = 400;

// One button a display mode, as the middle button steps through them; then
// the keys' own buttons.
const modeButtons = [0, 1, 2, 3, 4, 5].map((mode) => ({
  text: String(mode), title: `display mode ${mode} (space: the next)`, action: `mode${mode}` }));
const keyButtons = [
  { text: 'top', title: 'top view; again: the start view (t)', action: 'top' },
  { text: 'help', title: 'help (h)', action: 'help' },
  { text: 'figures', title: 'figures (m)', action: 'figures' },
  { text: '+', title: 'zoom in', action: 'zoomIn' },
  { text: '\u2212', title: 'zoom out', action: 'zoomOut' },
];

const keys = { h: 'help', m: 'figures', t: 'top', ' ': 'mode' };

export class Desk {
  // act(action): 'mode' (the next), 'mode0' to 'mode5', 'top', 'help', 'figures', 'zoomIn', 'zoomOut'.
  // nameAt(x, y): the name under a window point, or ''.
  constructor(doc, canvas, overlay, texts, act, nameAt) {
    this.texts = texts;
    this.nameAt = nameAt;
    this.timer = 0;
    this.held = false;

    const column = doc.createElement('div');
    column.className = 'pexora-buttons';
    for (const buttons of [modeButtons, keyButtons]) {
      const row = doc.createElement('div');
      row.className = 'pexora-button-row';
      for (const b of buttons) {
        const button = doc.createElement('button');
        button.type = 'button';
        button.textContent = b.text;
        button.title = b.title;
        button.dataset.action = b.action;
        button.addEventListener('click', () => act(b.action));
        row.appendChild(button);
      }
      column.appendChild(row);
    }
    overlay.appendChild(column);

    doc.addEventListener('keydown', (event) => {
      if (event.ctrlKey || event.altKey || event.metaKey) {
        return;
      }
      const action = keys[event.key];
      if (action) {
        event.preventDefault();
        act(action);
      }
    });
    // The viewer steps on the middle button's press; a drag after it moves
    // the camera.
    canvas.addEventListener('pointerdown', (event) => {
      this.held = true;
      this.stop();
      if (event.button === 1) {
        event.preventDefault();
        act('mode');
      }
    });
    // No scrolling on the middle button.
    canvas.addEventListener('mousedown', (event) => {
      if (event.button === 1) {
        event.preventDefault();
      }
    });
    canvas.addEventListener('contextmenu', (event) => event.preventDefault());
    const release = () => {
      this.held = false;
    };
    doc.addEventListener('pointerup', release);
    doc.addEventListener('pointercancel', release);
    canvas.addEventListener('pointermove', (event) => {
      if (this.held || event.pointerType === 'touch') {
        return;
      }
      this.stop();
      this.timer = setTimeout(() => this.rest(event.clientX, event.clientY), restMilliseconds);
    });
    canvas.addEventListener('pointerleave', () => this.stop());
    canvas.addEventListener('wheel', () => this.stop(), { passive: true });
  }

  stop() {
    clearTimeout(this.timer);
    this.timer = 0;
    this.texts.showName('');
  }

  rest(x, y) {
    this.timer = 0;
    this.texts.showName(this.nameAt(x, y), x, y);
  }
}

// The nearest model under a window point, of those drawn.
export function picker(view, models) {
  const raycaster = new THREE.Raycaster();
  // Both sides of every surface, whatever its material draws.
  const pickMaterial = new THREE.MeshBasicMaterial({ side: THREE.DoubleSide });
  return (x, y) => {
    const rect = view.canvas.getBoundingClientRect();
    const pointer = new THREE.Vector2(((x - rect.left) / rect.width) * 2 - 1, -((y - rect.top) / rect.height) * 2 + 1);
    view.fitClippingRange();
    raycaster.setFromCamera(pointer, view.camera);
    let nearest = Infinity;
    let name = '';
    for (const model of models) {
      if (!model.shown) {
        continue;
      }
      const probe = new THREE.Mesh(model.mesh.geometry, pickMaterial);
      probe.matrixWorld.copy(model.mesh.matrixWorld);
      const hits = raycaster.intersectObject(probe, false);
      if (hits.length && hits[0].distance < nearest) {
        nearest = hits[0].distance;
        name = model.entry.name;
      }
    }
    return name;
  };
}

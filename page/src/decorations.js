// What the viewer draws around the models in the scene itself: the barrel
// labels, which always face the camera, and the small axes.
import * as THREE from 'three';

// The viewer's vector text: capitals 1.13 units high and a quarter unit
// right of the label's position, which is on the baseline (measured in the
// viewer's pictures), before the label's scale.
const capitalHeight = 1.13;
const leftBearing = 0.25;
const fontPixels = 128;
const pad = 2;

function labelSprite(label) {
  const canvas = document.createElement('canvas');
  const context = canvas.getContext('2d');
  const font = `${fontPixels}px Helvetica, Arial, sans-serif`;
  context.font = font;
  const metrics = context.measureText(label.text);
  const ascent = Math.ceil(metrics.actualBoundingBoxAscent);
  const descent = Math.ceil(metrics.actualBoundingBoxDescent);
  const left = Math.ceil(metrics.actualBoundingBoxLeft);
  canvas.width = Math.ceil(metrics.actualBoundingBoxRight) + left + 2 * pad;
  canvas.height = ascent + descent + 2 * pad;
  context.font = font;
  context.fillStyle = '#ffffff';
  context.fillText(label.text, pad + left, pad + ascent);
  const texture = new THREE.CanvasTexture(canvas);
  const material = new THREE.SpriteMaterial({
    map: texture,
    color: new THREE.Color(...(label.color || [1, 0.7, 0.7])),
    alphaTest: 0.5,
  });
  const sprite = new THREE.Sprite(material);
  sprite.name = `label ${label.text}`;
  const unit = (capitalHeight * label.scale) / Math.max(ascent, 1);
  // The baseline's left end at the position, less the bearing.
  sprite.center.set((pad - (leftBearing * label.scale) / unit) / canvas.width, (pad + descent) / canvas.height);
  sprite.scale.set(canvas.width * unit, canvas.height * unit, 1);
  sprite.position.set(...label.position);
  return sprite;
}

// Unit axes at the origin: x red, y yellow, z green, as the viewer's
// default colour table maps them.
function axesLines(axes) {
  const length = axes.length || 1;
  const o = axes.origin;
  const positions = [
    o[0], o[1], o[2], o[0] + length, o[1], o[2],
    o[0], o[1], o[2], o[0], o[1] + length, o[2],
    o[0], o[1], o[2], o[0], o[1], o[2] + length,
  ];
  const colors = [1, 0, 0, 1, 0, 0, 1, 1, 0, 1, 1, 0, 0, 1, 0, 0, 1, 0];
  const geometry = new THREE.BufferGeometry();
  geometry.setAttribute('position', new THREE.Float32BufferAttribute(positions, 3));
  geometry.setAttribute('color', new THREE.Float32BufferAttribute(colors, 3));
  const lines = new THREE.LineSegments(geometry, new THREE.LineBasicMaterial({ vertexColors: true }));
  lines.name = 'axes';
  return lines;
}

export function decorations(scene) {
  const group = new THREE.Group();
  group.name = 'decorations';
  for (const label of scene.labels || []) {
    group.add(labelSprite(label));
  }
  if (scene.axes && Array.isArray(scene.axes.origin)) {
    group.add(axesLines(scene.axes));
  }
  return group;
}

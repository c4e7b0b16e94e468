// The barrel map's camera: above the field looking down, the rows running
// from arc 1 at the left to the right, the whole field in view, as the
// viewer's t key shows it.
import { worldBox } from './models.js';

// Room around the field, as a fraction of its size.
const margin = 1.08;

function centre(box) {
  return [(box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2];
}

// Along the rows in the xy plane: from each row's first barrel to its last;
// without any, the x axis.
function rowDirection(models) {
  const rows = new Map();
  for (const model of models) {
    const { role, row, arc } = model.entry;
    if (role === 'barrel' && row && arc > 0) {
      if (!rows.has(row)) {
        rows.set(row, []);
      }
      rows.get(row).push({ arc, centre: centre(worldBox(model)) });
    }
  }
  let sum = [0, 0];
  for (const barrels of rows.values()) {
    barrels.sort((a, b) => a.arc - b.arc);
    if (barrels.length >= 2) {
      const first = barrels[0].centre;
      const last = barrels[barrels.length - 1].centre;
      sum = [sum[0] + last[0] - first[0], sum[1] + last[1] - first[1]];
    }
  }
  const length = Math.hypot(sum[0], sum[1]);
  return length === 0 ? [1, 0] : [sum[0] / length, sum[1] / length];
}

// The camera (the scene description's fields) for the models, in a window
// of the given aspect (width / height); `fallback` gives the view angle and
// the point to look down on when no model has geometry.
export function topCamera(models, aspect, fallback) {
  const right = rowDirection(models);
  const up = [-right[1], right[0]];
  let lowRight = Infinity;
  let highRight = -Infinity;
  let lowUp = Infinity;
  let highUp = -Infinity;
  let bottom = Infinity;
  let top = -Infinity;
  for (const model of models) {
    const box = worldBox(model);
    if (box.isEmpty()) {
      continue;
    }
    for (const x of [box.min.x, box.max.x]) {
      for (const y of [box.min.y, box.max.y]) {
        const alongRight = x * right[0] + y * right[1];
        const alongUp = x * up[0] + y * up[1];
        lowRight = Math.min(lowRight, alongRight);
        highRight = Math.max(highRight, alongRight);
        lowUp = Math.min(lowUp, alongUp);
        highUp = Math.max(highUp, alongUp);
      }
    }
    bottom = Math.min(bottom, box.min.z);
    top = Math.max(top, box.max.z);
  }
  if (top < bottom) {
    lowRight = highRight = lowUp = highUp = 0;
    bottom = top = fallback.focalPoint[2];
  }
  const midRight = (lowRight + highRight) / 2;
  const midUp = (lowUp + highUp) / 2;
  const focal = [midRight * right[0] + midUp * up[0], midRight * right[1] + midUp * up[1], (bottom + top) / 2];
  const viewAngle = fallback.viewAngle || 30;
  // Far enough that the field's top face fits the narrower side.
  const halfHeight = Math.max((highUp - lowUp) / 2, (highRight - lowRight) / 2 / Math.max(aspect, 1e-6));
  const halfAngle = (viewAngle * Math.PI) / 360;
  const distance = top - focal[2] + Math.max((margin * halfHeight) / Math.tan(halfAngle), 1);
  return {
    position: [focal[0], focal[1], focal[2] + distance],
    focalPoint: focal,
    viewUp: [up[0], up[1], 0],
    viewAngle,
  };
}

// Pixel classes as the viewer's image tests count them (pink barrel, green
// and red volume, white background), over PNG pictures decoded by
// ImageMagick's convert.
import { execFileSync } from 'node:child_process';

export function decodePng(png) {
  const size = execFileSync('identify', ['-format', '%w %h', 'png:-'], { input: png }).toString().split(' ').map(Number);
  const rgb = execFileSync('convert', ['png:-', '-alpha', 'off', '-depth', '8', 'rgb:-'], { input: png, maxBuffer: 1 << 28 });
  return { width: size[0], height: size[1], rgb };
}

const classes = {
  pink: (r, g, b) => r > 0.35 && r - g > 0.08 && r - b > 0.08 && Math.abs(g - b) < 0.12 && g > 0.45 * r,
  green: (r, g, b) => g > 0.2 && g - r > 0.15 && g - b > 0.15,
  red: (r, g, b) => r > 0.2 && g < 0.4 * r && b < 0.4 * r,
  white: (r, g, b) => r > 0.97 && g > 0.97 && b > 0.97,
};

// How many pixels of each class; `region` (x0, y0, x1, y1 from the top
// left, end excluded) limits the count.
export function countClasses(image, region = [0, 0, image.width, image.height]) {
  const counts = { pink: 0, green: 0, red: 0, white: 0 };
  const [x0, y0, x1, y1] = region;
  for (let y = y0; y < y1; ++y) {
    for (let x = x0; x < x1; ++x) {
      const i = 3 * (y * image.width + x);
      const r = image.rgb[i] / 255;
      const g = image.rgb[i + 1] / 255;
      const b = image.rgb[i + 2] / 255;
      for (const name in classes) {
        if (classes[name](r, g, b)) {
          ++counts[name];
        }
      }
    }
  }
  return counts;
}

// The mean position of a class's pixels, or null for none.
export function centreOf(image, name) {
  let sx = 0;
  let sy = 0;
  let n = 0;
  for (let y = 0; y < image.height; ++y) {
    for (let x = 0; x < image.width; ++x) {
      const i = 3 * (y * image.width + x);
      if (classes[name](image.rgb[i] / 255, image.rgb[i + 1] / 255, image.rgb[i + 2] / 255)) {
        sx += x;
        sy += y;
        ++n;
      }
    }
  }
  return n ? [sx / n, sy / n] : null;
}

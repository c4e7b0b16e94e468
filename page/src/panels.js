// The help and figures panels: fixed-width text in the window's middle, one
// at a time, selectable (the figures can be copied).

// The page's controls, in two aligned columns as the viewer's help.
const controls = [
  ['left drag', 'turn the camera'],
  ['middle drag', 'move the camera'],
  ['right drag, or the wheel', 'zoom'],
  ['pointer at rest', 'names the barrel or volume under it'],
  ['middle click', 'next display mode'],
  ['space', 'next display mode'],
  ['h', 'this help, on and off'],
  ['m', 'figures, on and off'],
  ['t', 'top view; again: the start view'],
  ['buttons, upper right', 'the same, for touch screens'],
];

export function helpText() {
  const inputWidth = Math.max(...controls.map(([input]) => input.length));
  const effectWidth = Math.max(...controls.map(([, effect]) => effect.length));
  const lineWidth = inputWidth + 2 + effectWidth;
  const lines = ['Controls (h: close)'.padEnd(lineWidth)];
  lines.push(''.padEnd(lineWidth));
  for (const [input, effect] of controls) {
    lines.push((input.padEnd(inputWidth + 2) + effect).padEnd(lineWidth));
  }
  return lines.map((line) => ` ${line} `).join('\n');
}

export class Panels {
  constructor(doc, overlay, figures) {
    this.help = doc.createElement('pre');
    this.help.className = 'pexora-panel pexora-help';
    this.help.id = 'pexora-help';
    this.help.textContent = helpText();
    this.figures = doc.createElement('pre');
    this.figures.className = 'pexora-panel pexora-figures';
    this.figures.id = 'pexora-figures';
    this.figures.textContent = figures || 'No figures in this page.';
    overlay.append(this.help, this.figures);
    this.show('none');
  }

  // 'none', 'help' or 'figures'.
  show(panel) {
    this.help.hidden = panel !== 'help';
    this.figures.hidden = panel !== 'figures';
  }
}

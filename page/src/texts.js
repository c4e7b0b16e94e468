// The viewer's texts as HTML over the canvas: "h: help", the credit, the
// mode's name, the legend, the missing files, the models simplified for the
// page and the name under the pointer. Strings from the scene reach the page
// as text only.

// The viewer's window, whose pixel positions the texts keep in proportion.
const reference = 800;
const modeLabelAt = [550, 50];
const legendAt = [550, 66];
const legendStep = 15;
const creditAt = [90, 50];
// The credit's widest line and its line spacing in the viewer's window.
const creditWidth = 381;
const creditLineStep = 18;
// From the pointer's tip to the name: right of the tip and above it; near
// the right or top edge, on the other side.
const nameOffset = [12, 4];
const nameRoom = [90, 28];

function percent(pixels) {
  return `${(100 * pixels) / reference}%`;
}

function textElement(doc, className, text) {
  const element = doc.createElement('div');
  element.className = `pexora-text ${className}`;
  element.textContent = text;
  return element;
}

function colorOf(rgb) {
  return `rgb(${rgb.map((c) => Math.round(255 * c)).join(', ')})`;
}

export class Texts {
  constructor(doc, overlay, scene) {
    this.doc = doc;
    this.overlay = overlay;

    // The hint, the missing files and the simplified models are placed by
    // the style sheet, at the window's left edge.
    this.hint = textElement(doc, 'pexora-hint', 'h: help');

    this.credit = textElement(doc, 'pexora-credit', scene.credit || '');
    this.credit.style.left = percent(creditAt[0]);
    this.credit.style.bottom = percent(creditAt[1]);

    this.mode = textElement(doc, 'pexora-mode', '');
    this.mode.style.left = percent(modeLabelAt[0]);
    this.mode.style.bottom = percent(modeLabelAt[1]);

    // Stacked upwards from the last volume: read from the top, the volumes
    // come in the scene's order.
    this.legend = [];
    const volumes = (scene.models || []).filter((m) => m.role === 'volume');
    volumes.reverse().forEach((model, line) => {
      const element = textElement(this.doc, 'pexora-legend', model.name);
      element.style.color = colorOf(model.color);
      element.style.left = percent(legendAt[0]);
      element.style.bottom = percent(legendAt[1] + legendStep * line);
      this.legend.push({ name: model.name, element });
    });

    this.missing = textElement(doc, 'pexora-missing', missingLine(scene.missing || []));
    // The reasons, one a line, where the pointer rests on the line.
    this.missing.title = (scene.missing || []).map((m) => m.reason || m.file).join('\n');
    this.missing.hidden = !(scene.missing || []).length;

    // Only a page whose models had more triangles than its budget says so:
    // one line, whole where the pointer rests on it.
    this.simplified = textElement(doc, 'pexora-simplified', scene.simplified || '');
    this.simplified.title = scene.simplified || '';
    this.simplified.hidden = !scene.simplified;

    this.name = textElement(doc, 'pexora-name', '');
    this.name.hidden = true;

    overlay.append(this.hint, this.credit, this.mode, ...this.legend.map((l) => l.element), this.missing,
      this.simplified, this.name);
    this.fitCredit();
  }

  // As the viewer fits the credit into its box: the widest line takes the
  // same share of the window's width.
  fitCredit() {
    const probe = 100;
    this.credit.style.fontSize = `${probe}px`;
    const width = this.credit.getBoundingClientRect().width;
    const windowWidth = this.doc.documentElement.clientWidth || reference;
    if (width > 0) {
      const size = (probe * creditWidth * windowWidth) / (reference * width);
      this.credit.style.fontSize = `${size}px`;
      this.credit.style.lineHeight = `${(creditLineStep * windowWidth) / reference}px`;
    }
  }

  showMode(label, shownVolumes) {
    this.mode.textContent = label;
    for (const line of this.legend) {
      line.element.hidden = !shownVolumes.has(line.name);
    }
  }

  // The name at the pointer (x, y from the window's top left), or none.
  showName(text, x, y) {
    if (!text) {
      this.name.hidden = true;
      return;
    }
    this.name.textContent = text;
    this.name.hidden = false;
    const width = this.doc.documentElement.clientWidth;
    const left = x + nameOffset[0] + nameRoom[0] > width;
    const below = y - nameOffset[1] - nameRoom[1] < 0;
    this.name.style.left = left ? '' : `${x + nameOffset[0]}px`;
    this.name.style.right = left ? `${width - (x - nameOffset[0])}px` : '';
    this.name.style.top = below ? `${y + nameOffset[1] + 16}px` : '';
    this.name.style.bottom = below ? '' : `${this.doc.documentElement.clientHeight - (y - nameOffset[1])}px`;
  }

  showProblem(text) {
    this.missing.textContent = text;
    this.missing.hidden = false;
  }
}

export function missingLine(missing) {
  if (!missing.length) {
    return '';
  }
  return `Not shown (unreadable or without faces): ${missing.map((m) => m.file).join(', ')}`;
}

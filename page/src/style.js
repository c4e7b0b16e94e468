// The page's look, as one style sheet: the canvas fills the window, the
// texts lie over it where the viewer puts them in its 800 by 800 window.
const css = `
html, body { margin: 0; height: 100%; overflow: hidden; background: #fff; }
#pexora-canvas { position: fixed; left: 0; top: 0; width: 100vw; height: 100vh; display: block; touch-action: none; outline: none; }
.pexora-overlay { position: fixed; left: 0; top: 0; width: 100vw; height: 100vh; pointer-events: none;
  font-family: Arial, Helvetica, "Liberation Sans", sans-serif; }
.pexora-text { position: absolute; margin: 0; white-space: pre; line-height: 1; }
.pexora-hint { font-size: 14px; color: rgb(64, 64, 64); }
.pexora-mode { font-size: 10px; color: #000; }
.pexora-legend { font-size: 12px; font-weight: bold; }
.pexora-credit { color: #000; line-height: 1; }
.pexora-missing { font-size: 11px; line-height: 1.2; color: #000; white-space: normal; max-width: 85vw; pointer-events: auto; }
.pexora-simplified { bottom: 4px; font-size: 11px; color: #000; max-width: 98vw; overflow: hidden; text-overflow: ellipsis; pointer-events: auto; }
.pexora-name { font-size: 14px; color: #000; background: rgba(255, 255, 255, 0.6); padding: 0 2px; }
.pexora-panel { position: absolute; left: 50%; top: 50%; transform: translate(-50%, -50%); margin: 0;
  font-family: "Courier New", Courier, "Liberation Mono", monospace; color: #000; line-height: 1.15;
  background: rgba(255, 255, 255, 0.92); border: 1px solid rgb(77, 77, 77); padding: 2px 0;
  max-width: 98vw; max-height: 96vh; overflow: auto; pointer-events: auto; user-select: text; cursor: text; }
.pexora-help { font-size: 16px; }
.pexora-figures { font-size: 14px; }
.pexora-buttons { position: absolute; right: 4px; top: 4px; display: flex; flex-direction: column; align-items: flex-end; gap: 3px; pointer-events: auto; }
.pexora-button-row { display: flex; gap: 3px; }
.pexora-buttons button { font: 10px Arial, Helvetica, sans-serif; color: #444; background: rgba(224, 224, 224, 0.85);
  border: 1px solid #aaa; border-radius: 3px; padding: 2px 4px; min-width: 20px; cursor: pointer; }
`;

export function addStyle(doc) {
  const style = doc.createElement('style');
  style.textContent = css;
  doc.head.appendChild(style);
}

// The page's look, as one style sheet (style.css, minified into the bundle
// by build.mjs).
import css from './style.css';

export function addStyle(doc) {
  const style = doc.createElement('style');
  style.textContent = css;
  doc.head.appendChild(style);
}

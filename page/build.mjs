// Bundles the page's script: three, its glTF loader and trackball controls and
// the page's own modules, as one classic minified script that the HTML writer
// embeds in a <script> element. Usage: node build.mjs [OUTPUT] (default
// dist/pexora-page.js). The same lock file gives the same bytes.
import { build, transform } from 'esbuild';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const output = resolve(process.argv[2] ?? resolve(here, 'dist/pexora-page.js'));

// The page carries three's whole licence, as its terms ask of a copy.
const threeLicence = readFileSync(resolve(here, 'node_modules/three/LICENSE'), 'utf8').trim();
if (threeLicence.includes('*/')) {
  console.error("build: three's licence text would end its comment");
  process.exit(1);
}

// The style sheet reaches the script as a string, minified as esbuild
// minifies CSS: the page carries no more of it than the browser needs.
const minifiedCss = {
  name: 'minified-css',
  setup(bundler) {
    bundler.onLoad({ filter: /\.css$/ }, async ({ path }) => {
      const { code } = await transform(readFileSync(path, 'utf8'), { loader: 'css', minify: true, charset: 'utf8' });
      return { contents: code.trim(), loader: 'text' };
    });
  },
};

const result = await build({
  entryPoints: [resolve(here, 'src/main.js')],
  bundle: true,
  minify: true,
  format: 'iife',
  target: 'es2020',
  platform: 'browser',
  // three's MIT licence comment stays, once, at the end.
  legalComments: 'eof',
  footer: { js: `/*! three.js (https://threejs.org), bundled in this page:\n\n${threeLicence}\n*/` },
  charset: 'utf8',
  plugins: [minifiedCss],
  write: false,
  logLevel: 'warning',
});
const text = result.outputFiles[0].text;

// Inside an HTML <script> element these would end it or change how it is
// parsed.
for (const forbidden of ['</script', '<!--', '<script']) {
  if (text.toLowerCase().includes(forbidden)) {
    console.error(`build: the bundle holds "${forbidden}", which would break the page's script element`);
    process.exit(1);
  }
}
if (!text.includes('SPDX-License-Identifier: MIT') || !text.includes('Permission is hereby granted')) {
  console.error("build: three's licence comment is missing from the bundle");
  process.exit(1);
}
mkdirSync(dirname(output), { recursive: true });
writeFileSync(output, text);
console.log(`Wrote ${output}: ${text.length} bytes`);

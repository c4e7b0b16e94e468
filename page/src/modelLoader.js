// The scene's models from the page itself: base64 of a gzip stream of a GLB
// file, read without any request.
import { GLTFLoader } from 'three/examples/jsm/loaders/GLTFLoader.js';

function bytesOfBase64(text) {
  const binary = atob(text.replace(/\s+/g, ''));
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) {
    bytes[i] = binary.charCodeAt(i);
  }
  return bytes;
}

async function gunzip(bytes) {
  const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
  return new Response(stream).arrayBuffer();
}

// The glTF (three's loader result) of the page's pexora-model element.
export async function loadModel(doc) {
  const element = doc.getElementById('pexora-model');
  if (!element) {
    throw new Error('the page holds no model (pexora-model)');
  }
  const bytes = bytesOfBase64(element.textContent);
  // gzip's magic number; a plain GLB is read as it is.
  const zipped = bytes.length > 2 && bytes[0] === 0x1f && bytes[1] === 0x8b;
  const buffer = zipped ? await gunzip(bytes) : bytes.buffer;
  return new Promise((resolve, reject) => {
    new GLTFLoader().parse(buffer, '', resolve, reject);
  });
}

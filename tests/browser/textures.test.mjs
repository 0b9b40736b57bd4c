// The browser backend's textures, uploaded to a recording stand-in for WebGL: art is mipmapped
// wherever the context can mipmap it (any size in WebGL 2, powers of two in WebGL 1, where a
// mipmapped texture of another size would draw black), and texts, drawn one to one, never are.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import vm from 'node:vm';

const HERE = dirname(fileURLToPath(import.meta.url));
const SERVICES = readFileSync(join(HERE, '../../src/platform/web/BrowserServices.js'), 'utf8');

class WebGL2RenderingContext {}

// Just enough of a WebGL context to watch how a texture is set up.
function recordingContext(version) {
  const gl = version === 2 ? new WebGL2RenderingContext() : {};
  Object.assign(gl, {
    TEXTURE_2D: 1, TEXTURE_MIN_FILTER: 2, TEXTURE_MAG_FILTER: 3, LINEAR: 4, LINEAR_MIPMAP_LINEAR: 5, RGBA: 6,
    UNSIGNED_BYTE: 7, TEXTURE_WRAP_S: 8, TEXTURE_WRAP_T: 9, CLAMP_TO_EDGE: 10,
    mipmapsMade: 0,
    minFilter: null,
    createTexture: () => ({}),
    bindTexture() {},
    texImage2D() {},
    generateMipmap() { ++gl.mipmapsMade; },
    texParameteri(target, name, value) { if (name === gl.TEXTURE_MIN_FILTER) gl.minFilter = value; },
  });
  return gl;
}

// The backend's texture store, loaded as the game's build links it, drawing on the given context.
function textureStore(gl) {
  const library = {};
  const context = vm.createContext({ LibraryManager: { library }, WebGL2RenderingContext,
                                     mergeInto: (target, entries) => Object.assign(target, entries) });
  vm.runInContext(SERVICES, context);
  const store = library.$BrimvaleGl;
  store.gl = gl;
  context.BrimvaleGl = store;
  return store;
}

test('art is mipmapped where the context allows it and texts never are', () => {
  const card = { width: 240, height: 336 }, chip = { width: 64, height: 64 };
  for (const { what, version, source, art, mipmapped } of [
    { what: 'a card on WebGL 2', version: 2, source: card, art: true, mipmapped: true },
    { what: 'a card on WebGL 1, not sized in powers of two', version: 1, source: card, art: true, mipmapped: false },
    { what: 'a chip on WebGL 1, 64 pixels square', version: 1, source: chip, art: true, mipmapped: true },
    { what: 'a line of text on WebGL 2', version: 2, source: card, art: false, mipmapped: false },
  ]) {
    const gl = recordingContext(version);
    textureStore(gl).upload(source, 0, 0, 0, art);
    assert.equal(gl.mipmapsMade, mipmapped ? 1 : 0, what);
    assert.equal(gl.minFilter, mipmapped ? gl.LINEAR_MIPMAP_LINEAR : gl.LINEAR, what);
  }
});

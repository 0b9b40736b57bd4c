// The page's own SHA-256, which checks the site's files where the browser has no crypto.subtle (a
// page not served securely): the same digests as node's, at every length where the padding turns.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createHash, randomBytes } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import vm from 'node:vm';

const HERE = dirname(fileURLToPath(import.meta.url));
const page = vm.createContext({});
page.self = page;
vm.runInContext(readFileSync(join(HERE, '../../src/platform/web/page/sha256.js'), 'utf8'), page);

test('the page hashes as node does, across the block and padding edges', () => {
  for (const length of [0, 1, 55, 56, 63, 64, 65, 119, 120, 128, 100003]) {
    const bytes = randomBytes(length);
    assert.equal(page.brimvaleSha256(new Uint8Array(bytes)), createHash('sha256').update(bytes).digest('hex'), `${length} bytes`);
  }
  assert.equal(page.brimvaleSha256(new TextEncoder().encode('abc')),
               'ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad');
});

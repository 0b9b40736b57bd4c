// The browser build's budgets, measured in Debian's chromium as a phone (not a timed test):
//   node bench/web_budgets.mjs [SITE_FOLDER]        (build it first: ./run web, or cmake --build --preset web)
// wasm gzipped <= 400 KB; everything the lobby needs <= 3 MB transferred; the lobby's first frame
// within 1 s of navigation; JS heap + wasm memory at the table <= 64 MiB; no frame drawn while the
// table waits for the player.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { PHONE, Phone, SITE, startBrowser } from '../tests/browser/Phone.mjs';

const site = process.argv[2] || SITE;
const KB = 1024, MB = 1024 * 1024;
const results = [];
function report(name, value, unit, limit) {
  const ok = value <= limit;
  results.push(ok);
  console.log(`${ok ? 'ok  ' : 'OVER'} ${name}: ${value.toFixed(unit === 'ms' ? 0 : 2)} ${unit} (budget ${limit} ${unit})`);
}

const wasm = readFileSync(join(site, 'holdem.wasm'));
report('wasm gzipped', gzipSync(wasm, { level: 9 }).length / KB, 'KB', 400);

const session = await startBrowser(site);
// A cold visit: no cache, no service worker yet; every byte on the wire counted.
const context = await session.browser.newContext({ ...PHONE, serviceWorkers: 'block' });
const phone = new Phone(session, context, await context.newPage());
const client = await context.newCDPSession(phone.page);
await client.send('Network.enable');
let transferred = 0;
client.on('Network.loadingFinished', (event) => { transferred += event.encodedDataLength; });
await phone.page.goto(session.address);
await phone.waitFor(() => window.brimvale && window.brimvale.state.firstFrameAt !== null);
report('lobby transfer', transferred / MB, 'MB', 3);
const firstFrame = await phone.page.evaluate(() => window.brimvale.state.firstFrameAt);
report('first lobby frame after navigation', firstFrame, 'ms', 1000);
const marks = await phone.page.evaluate(() => performance.getEntriesByType('mark').map((m) => `${m.name} ${m.startTime.toFixed(0)} ms`));
console.log('     of which: ' + marks.join(', '));

// A later visit: the service worker serves every file from its cache.
const warmContext = await session.browser.newContext(PHONE);
const warm = new Phone(session, warmContext, await warmContext.newPage());
await warm.load();
await warm.page.evaluate(async () => {
  await navigator.serviceWorker.ready;
  while (!navigator.serviceWorker.controller) await new Promise((done) => setTimeout(done, 100));
});
await warm.reload();
report('first lobby frame after navigation, files cached', await warm.page.evaluate(() => window.brimvale.state.firstFrameAt), 'ms', 1000);
await warmContext.close();

await phone.tap('PlayButton');
await phone.waitForScreen('HoldemPoker');
await phone.waitFor(() => {
  const fold = window.brimvale.pointOf('FoldButton');
  return fold && fold.enabled;
});
await phone.page.waitForTimeout(1500);
const { usedSize } = await client.send('Runtime.getHeapUsage');
const wasmMemory = await phone.page.evaluate(() => Module.HEAPU8.buffer.byteLength);
report('JS heap + wasm memory at the table', (usedSize + wasmMemory) / MB, 'MiB', 64);
const framesBefore = await phone.page.evaluate(() => window.brimvale.state.framesDrawn);
await phone.page.waitForTimeout(3000);
const framesAfter = await phone.page.evaluate(() => window.brimvale.state.framesDrawn);
report('frames drawn in 3 s while the table waits for the player', framesAfter - framesBefore, 'frames', 0);
await session.close();
process.exit(results.every(Boolean) ? 0 : 1);

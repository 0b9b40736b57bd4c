// The canvas's pixels per CSS pixel: the device's own up to three, and two on a phone on which the
// game takes over 20 ms for each moving frame for a second, however the phone is turned after.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { PHONE, Phone, UPRIGHT, shareOneBrowser } from './Phone.mjs';

let phone = null;
const shared = shareOneBrowser(() => { const left = phone; phone = null; return left; });

const canvasRatio = () => phone.page.evaluate(() => {
  const canvas = document.querySelector('canvas');
  return canvas.width / canvas.getBoundingClientRect().width;
});

test('art is drawn for the device pixels, never more than three to a CSS pixel', async () => {
  for (const [deviceRatio, drawn] of [[2.625, 2.625], [4, 3]]) {
    phone = await Phone.open(shared.session, '', null, { ...PHONE, deviceScaleFactor: deviceRatio });
    assert.ok(Math.abs((await canvasRatio()) - drawn) < 0.01, `a device of ${deviceRatio} draws at ${drawn}`);
    await phone.close();
    phone = null;
  }
});

// Every reading of the clock comes 25 ms after the one before: each frame takes the game longer
// than a frame may, as on a phone that cannot keep up.
const slowFrames = () => {
  const now = performance.now.bind(performance);
  let late = 0;
  performance.now = () => now() + (late += 25);
};

test('a phone slow to draw its moving frames for a second draws at two pixels to a CSS pixel', async () => {
  phone = await Phone.open(shared.session, '?screen=HoldemPoker', slowFrames, { ...PHONE, deviceScaleFactor: 3 });
  await phone.waitFor(() => window.brimvale.state.pixelRatioCap === 2);
  await phone.waitFor(() => {
    const canvas = document.querySelector('canvas');
    return Math.abs(canvas.width / canvas.getBoundingClientRect().width - 2) < 0.01;
  });
  assert.ok(Math.abs((await canvasRatio()) - 2) < 0.01);
});

test('a slow phone turned is drawn for its new shape at its two pixels to a CSS pixel', async () => {
  phone = await Phone.open(shared.session, '?screen=HoldemPoker', slowFrames, { ...UPRIGHT, deviceScaleFactor: 3 });
  await phone.waitFor(() => window.brimvale.state.pixelRatioCap === 2);
  await phone.turn(PHONE.viewport.width, PHONE.viewport.height);
  assert.ok(Math.abs((await canvasRatio()) - 2) < 0.01);
  assert.equal(await phone.pixelRatio(), 2);
});

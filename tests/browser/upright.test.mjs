// The phone held upright and turned: a hand played in portrait, the phone turned mid-hand and back,
// and the controls kept clear of a notch and a home bar while the felt still reaches every edge.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Phone, PHONE, UPRIGHT, shareOneBrowser } from './Phone.mjs';
import { shapeNamed } from './Devices.mjs';

let phone;
const shared = shareOneBrowser(() => {
  const open = phone;
  phone = null;
  return open;
});

const RATIO = PHONE.deviceScaleFactor;
// The bots play at the fastest pace, so that whole hands take seconds.
const FASTEST = () => localStorage.setItem('BrimvaleHoldem.GameSpeed', 'i:2');
// Half a CSS pixel either way: the game places its controls in whole device pixels.
const SLACK = 0.5;

function assertWithin(box, area, what) {
  assert.ok(box.x >= area.x - SLACK && box.y >= area.y - SLACK &&
            box.x + box.width <= area.x + area.width + SLACK && box.y + box.height <= area.y + area.height + SLACK,
            `${what} ${JSON.stringify(box)} lies inside ${JSON.stringify(area)}`);
}

// The screen is whole points, so it may stop short of the page by a fraction of a pixel, never more.
function assertFills(area, page, what) {
  for (const side of ['x', 'y', 'width', 'height'])
    assert.ok(Math.abs(area[side] - page[side]) < 1, `${what}: ${JSON.stringify(area)} covers ${JSON.stringify(page)}`);
}

async function assertControlsWithin(area, where) {
  const controls = await phone.controls();
  assert.ok(controls.length > 0, `${where} shows controls`);
  for (const control of controls) assertWithin(control, area, `${where}: ${control.name}`);
}

// A drawn screen at the given viewport: neither the loading screen nor blank.
async function assertShowsTheGame(name, viewport) {
  const picture = await phone.screenshot(name);
  assert.equal(picture.loadingShown, false, 'the loading screen is gone');
  assert.deepEqual([picture.width, picture.height], [Math.round(viewport.width * RATIO), Math.round(viewport.height * RATIO)]);
  assert.ok(picture.colours > 500, `a drawn screen has many colours, not ${picture.colours}`);
  assert.ok(picture.commonest < 0.5, `no one colour covers most of it (${picture.commonest})`);
}

// What the table shows at the human's turn, counted so that only a loss or a gain tells: the
// texts (labels, amounts, names) and the pictures (cards, chips, portraits) of the last frame, once
// the last bot's words have floated away.
async function tableContents() {
  await phone.waitForStillTable();
  const count = (lines) => lines.slice().sort();
  return { texts: count(await phone.texts()), pictures: count((await phone.pictures()).map((picture) => picture.name)) };
}

// Plays on with check or call until the hand is over.
async function playToTheEnd() {
  for (let turn = await phone.waitForTurnOrHandOver(); turn; turn = await phone.waitForTurnOrHandOver()) {
    await phone.tap(turn);
    await phone.waitForTurnOver();
  }
}

test('upright, the canvas fills the phone at its pixel ratio and a whole hand plays with touch', async () => {
  phone = await Phone.open(shared.session, '?seed=5', FASTEST, UPRIGHT);
  assert.equal(await phone.page.$('#turn'), null, 'there is no turn-your-phone screen');
  const canvas = await phone.page.evaluate(() => [document.getElementById('game').width, document.getElementById('game').height]);
  const drawnRatio = await phone.pixelRatio();
  assert.deepEqual(canvas, [Math.round(412 * drawnRatio), Math.round(915 * drawnRatio)]);
  assertFills(await phone.safeArea(), { x: 0, y: 0, width: 412, height: 915 }, 'the game fills the page, no bars');
  await assertShowsTheGame('upright-lobby', UPRIGHT.viewport);
  await assertControlsWithin({ x: 0, y: 0, width: 412, height: 915 }, 'the lobby');

  await phone.tap('PlayButton');
  await phone.waitForScreen('HoldemPoker');
  const call = await phone.waitForTurn();
  await assertShowsTheGame('upright-table', UPRIGHT.viewport);
  await assertControlsWithin({ x: 0, y: 0, width: 412, height: 915 }, 'the table');
  const fold = await phone.pointOf('FoldButton');
  assert.ok(fold.y > 915 / 2, 'the betting buttons are in the lower half, within thumb reach');

  // A raise through the bottom sheet, then check or call to the showdown or the last fold.
  await phone.tap('RaiseButton');
  await phone.tapWhenEnabled('IncreaseBlindButton');
  await phone.screenshot('upright-raise-panel');
  await phone.tapWhenEnabled('OkButton');
  await phone.waitForTurnOver();
  assert.ok(call, 'the first turn offered check or call');
  await playToTheEnd();
  await phone.waitForEnabled('PlayAgainButton');
  await phone.screenshot('upright-hand-over');
});

test('turning the phone mid-hand and back keeps every card, label and chip, and the hand goes on', async () => {
  phone = await Phone.open(shared.session, '?seed=8', FASTEST, UPRIGHT);
  await phone.tap('PlayButton');
  await phone.waitForScreen('HoldemPoker');
  await phone.waitForTurn();
  const upright = await tableContents();
  const wallet = await phone.storage('CurrentWallet');

  // Every frame drawn from here on notes the canvas it was drawn on and the screen it was laid out for.
  await phone.page.evaluate(() => {
    const state = window.brimvale.state, drawn = state.frameDrawn;
    window.framesSeen = [];
    state.frameDrawn = () => {
      drawn();
      window.framesSeen.push({ canvas: [state.canvas.width, state.canvas.height], ratio: state.pixelRatio(),
                               screen: window.brimvale.safeArea() });
    };
  });
  const turnTo = async (viewport, name) => {
    await phone.turn(viewport.width, viewport.height);
    await phone.waitForTurn();
    const frames = await phone.page.evaluate(() => window.framesSeen.splice(0));
    assert.ok(frames.length > 0, 'the turned page was drawn');
    for (const frame of frames) {
      assert.deepEqual(frame.canvas, [Math.round(viewport.width * frame.ratio), Math.round(viewport.height * frame.ratio)]);
      assertFills(frame.screen, { x: 0, y: 0, ...viewport }, 'every frame after the turn is laid out for it');
    }
    await phone.screenshot(name);
    assert.deepEqual(await tableContents(), upright, `${name}: the same cards, chips and labels`);
    await assertControlsWithin({ x: 0, y: 0, ...viewport }, name);
  };

  await turnTo(PHONE.viewport, 'turned-sideways');
  const sideways = await phone.pointOf('FoldButton');
  await turnTo(UPRIGHT.viewport, 'turned-back-upright');
  assert.notDeepEqual(await phone.pointOf('FoldButton'), sideways, 'the buttons moved with the turn');
  assert.equal(await phone.storage('CurrentWallet'), wallet, 'no chip moved while turning');

  // The hand goes on where it was: taps land where the turned screen now draws its buttons.
  await phone.tap(await phone.waitForTurn());
  await phone.waitForTurnOver();
  await phone.turn(PHONE.viewport.width, PHONE.viewport.height);
  await playToTheEnd();
  await phone.waitForEnabled('PlayAgainButton');
});

// A notch at the top and a home bar at the bottom upright; sideways, the notch at a side.
const NOTCHED = ['NotchedPhone390x844Upright', 'NotchedPhone390x844Sideways'].map(shapeNamed);

test('controls keep inside the safe area of a notched phone while the felt reaches the edges', async () => {
  phone = await Phone.openAs(shared.session, NOTCHED[0], '', FASTEST);
  await phone.setDrawing(false);
  for (const shape of NOTCHED) {
    const { name, insets } = shape, viewport = { width: shape.width, height: shape.height };
    await phone.turn(viewport.width, viewport.height);
    await phone.setSafeAreaInsets(insets);
    const safe = { x: insets.left, y: insets.top, width: viewport.width - insets.left - insets.right,
                   height: viewport.height - insets.top - insets.bottom };
    // Each edge within a pixel: the game rounds its insets outwards to whole points.
    await phone.waitFor((wanted) => {
      const area = window.brimvale.safeArea();
      return Math.abs(area.y - wanted.y) < 1 && Math.abs(area.y + area.height - wanted.y - wanted.height) < 1 &&
             Math.abs(area.x - wanted.x) < 1 && Math.abs(area.x + area.width - wanted.x - wanted.width) < 1;
    }, safe);
    for (const screen of ['Lobby', 'HoldemPoker']) {
      if (screen === 'HoldemPoker') {
        await phone.tap('PlayButton');
        await phone.waitForScreen('HoldemPoker');
        await phone.waitForTurn();
      }
      await assertControlsWithin(await phone.safeArea(), `${name} ${screen}`);
      // The strip under the notch or the home bar is drawn, not left black.
      const strip = insets.top ? { x: 0, y: 0, width: viewport.width, height: insets.top }
                               : { x: 0, y: 0, width: insets.left, height: viewport.height };
      const covered = await phone.drawnScreenshot(`safe-area-${name}-${screen}-inset`, strip);
      assert.ok(covered.meanLevel > 8, `${name} ${screen}: the inset shows the background (${covered.meanLevel})`);
      await phone.drawnScreenshot(`safe-area-${name}-${screen}`);
    }
    // Mid-hand, with the player's chips in the pot, Back asks first (unless the call ended the hand).
    if (await phone.waitForTurn() === 'CallButton') await phone.tap('CallButton');
    await phone.tap('BackButton');
    await phone.waitFor(() => window.brimvale.screenName() === 'Lobby' ||
                              (window.brimvale.pointOf('LeaveButton') || {}).enabled);
    if (await phone.screenName() !== 'Lobby') await phone.tap('LeaveButton');
    await phone.waitForScreen('Lobby');
  }
});

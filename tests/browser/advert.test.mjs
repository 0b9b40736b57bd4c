// The house advert in the browser, as the desktop game plays it: Watch Video opens the advert, it
// plays to the end, pays its reward once and the button counts down its hour, across a reload too;
// skipped, it pays nothing.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Phone, shareOneBrowser } from './Phone.mjs';
import { shapeNamed } from './Devices.mjs';

let phone;
const shared = shareOneBrowser(() => {
  const open = phone;
  phone = null;
  return open;
});

const STARTING_CHIPS = 5000000;
const REWARD = 250000;
const wallet = (item) => (item === null ? STARTING_CHIPS : Number(item.replace(/^[a-z]:/, '')));
// The countdown of the chips button: "Video in 59:58".
const COUNTDOWN = /^Video in (\d\d):(\d\d)$/;

// The advert's seconds are the game's, which pass only as its frames do: undrawn, as only the game's
// state is read, its frames keep their pace on a loaded machine too.
async function openUndrawn(shape) {
  phone = shape ? await Phone.openAs(shared.session, shape) : await Phone.open(shared.session);
  await phone.setDrawing(false);
}

// Taps Watch Video until the advert shows: a tap before the advert has loaded shows "Loading…" and
// the button offers the video again once it is in.
async function openAdvert() {
  for (let tries = 0; tries < 5; ++tries) {
    await phone.tapWhenEnabled('GetChipsButton');
    try {
      await phone.page.waitForFunction(() => window.brimvale.pointOf('AdvertPicture') !== null, null, { timeout: 3000 });
      return;
    } catch (error) {}
  }
  throw new Error('the advert never showed');
}

// The chips button's countdown, once a frame shows it: the button may take a frame longer than the wallet.
async function countdown() {
  await phone.waitFor((pattern) => window.brimvale.texts().some((text) => new RegExp(pattern).test(text)),
                      COUNTDOWN.source);
  return (await phone.texts()).find((text) => COUNTDOWN.test(text)).match(COUNTDOWN).slice(1).map(Number);
}

test('Watch Video plays the house advert to the end, pays once and counts down its hour', async () => {
  await openUndrawn();
  await openAdvert();
  assert.ok(await phone.pointOf('AdvertSkipButton'), 'the advert shows its skip button');
  // It plays for a few seconds, then goes and pays.
  await phone.waitFor(() => window.brimvale.pointOf('AdvertPicture') === null);
  await phone.waitFor(() => localStorage.getItem('BrimvaleHoldem.CurrentWallet') !== null);
  assert.equal(wallet(await phone.storage('CurrentWallet')), STARTING_CHIPS + REWARD);
  assert.notEqual(await phone.storage('LastTimeWatchedAd'), null, 'the advert time is kept');
  await phone.waitForText('$5,250,000');
  const [minutes] = await countdown();
  assert.equal(minutes, 59, 'the button counts down from the hour');
  const chips = await phone.pointOf('GetChipsButton');
  assert.equal(chips.enabled, false, 'the button waits for its hour');

  // Tapping the waiting button, or a reload, brings no second reward; the hour goes on.
  await phone.tap('GetChipsButton');
  await phone.page.waitForTimeout(1500);
  assert.equal(wallet(await phone.storage('CurrentWallet')), STARTING_CHIPS + REWARD, 'paid once');
  await phone.reload();
  assert.ok((await phone.texts()).includes('$5,250,000'));
  assert.equal((await countdown())[0], 59, 'the hour outlasts a reload');
  assert.equal((await phone.pointOf('GetChipsButton')).enabled, false);
});

// Skip is a thumb's 44 CSS pixels on every phone, the smallest among them, and a tap on it ends the advert.
for (const name of ['Phone412x915Sideways', 'Phone320x480Upright', 'NotchedPhone390x844Sideways']) {
  test(`a skipped advert pays nothing, on ${name}`, async () => {
    await openUndrawn(shapeNamed(name));
    await openAdvert();
    await phone.waitForEnabled('AdvertSkipButton');
    const skip = (await phone.controls()).find((control) => control.name === 'AdvertSkipButton');
    assert.ok(Math.min(skip.target.width, skip.target.height) >= 44 - 0.5, `Skip is a thumb wide: ${JSON.stringify(skip)}`);
    assert.ok(skip.reached, 'a tap at its centre reaches Skip');
    await phone.drawnScreenshot(`advert-${name}`);
    await phone.tap('AdvertSkipButton');
    await phone.waitFor(() => window.brimvale.pointOf('AdvertPicture') === null);
    await phone.page.waitForTimeout(500);
    assert.equal(await phone.storage('CurrentWallet'), null, 'the wallet is untouched');
    assert.equal(await phone.storage('LastTimeWatchedAd'), null);
  });
}

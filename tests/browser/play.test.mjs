// The browser build played with touch in chromium as a phone, from the lobby through a whole hand.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Phone, shareOneBrowser } from './Phone.mjs';

let phone;
const shared = shareOneBrowser(() => {
  const open = phone;
  phone = null;
  return open;
});

// What a picture of a drawn screen has and the loading screen and a blank page do not.
function assertShowsTheGame(picture) {
  assert.equal(picture.loadingShown, false, 'the loading screen is gone');
  assert.equal(picture.width, Math.round(915 * 2.625));
  assert.ok(picture.colours > 500, `a drawn screen has many colours, not ${picture.colours}`);
  assert.ok(picture.commonest < 0.5, `no one colour covers most of it (${picture.commonest})`);
}

// The stored wallet; until the first chip moves nothing is stored and the game starts with five million.
const STARTING_CHIPS = 5000000;
function wallet(item) {
  return item === null ? STARTING_CHIPS : Number(item.replace(/^[a-z]:/, ''));
}

test('the lobby appears with its buttons and the starting chips', async () => {
  phone = await Phone.open(shared.session);
  assert.equal(await phone.screenName(), 'Lobby');
  const texts = await phone.texts();
  for (const caption of ['Play', 'Settings', 'Help', 'Store', '$5,000,000']) assert.ok(texts.includes(caption), caption);
  assertShowsTheGame(await phone.screenshot('lobby'));
});

test('a whole hand: check or call, a raise through the raise panel, a fold; then a peek at a bot card', async () => {
  phone = await Phone.open(shared.session, '?seed=11');
  // Undrawn but for its screenshots, so that the bots' pace keeps to the game's clock on a loaded machine.
  await phone.setDrawing(false);
  await phone.tap('PlayButton');
  await phone.waitForScreen('HoldemPoker');
  assertShowsTheGame(await phone.drawnScreenshot('table'));
  const startingWallet = wallet(await phone.storage('CurrentWallet'));

  // Pre-flop: check or call, whichever the bet asks for.
  await phone.tap(await phone.waitForTurn());
  await phone.waitForTurnOver();
  // The next round: raise by one step on the raise panel and confirm.
  await phone.waitForTurn();
  await phone.tap('RaiseButton');
  await phone.tapWhenEnabled('IncreaseBlindButton');
  await phone.tapWhenEnabled('OkButton');
  await phone.waitForTurnOver();
  // A round later, or once the bots answer the raise: fold.
  await phone.waitForTurn();
  await phone.tap('FoldButton');
  await phone.waitForEnabled('PlayAgainButton');
  assert.ok(wallet(await phone.storage('CurrentWallet')) < startingWallet, 'the blinds and bets left the wallet');

  // The next hand: a bot's face-down card costs the half blind and turns up.
  await phone.tap('PlayAgainButton');
  await phone.waitForTurn();
  const bot = await botWithCards(phone);
  const card = await phone.pointOf(bot + '/Pocket1');
  const clip = { x: card.x - 30, y: card.y - 40, width: 60, height: 80 };
  const before = await phone.drawnScreenshot('peek-before', clip);
  const walletBefore = wallet(await phone.storage('CurrentWallet'));
  await phone.page.touchscreen.tap(card.x, card.y);
  await phone.waitFor((previous) => {
    const item = localStorage.getItem('BrimvaleHoldem.CurrentWallet');
    return item !== null && Number(item.replace(/^[a-z]:/, '')) < previous;
  }, walletBefore);
  const paid = walletBefore - wallet(await phone.storage('CurrentWallet'));
  await phone.page.waitForTimeout(1000);
  const afterPeek = await phone.drawnScreenshot('peek-after', clip);
  assert.ok(paid > 0, 'the peek was paid from the wallet');
  assert.notEqual(afterPeek.digest, before.digest, 'the card shows another face');
});

// The first bot seat whose first pocket holds a card now.
async function botWithCards(phone) {
  for (const seat of ['Seat0', 'Seat1', 'Seat3', 'Seat4']) {
    if (await phone.pointOf(seat + '/Pocket1')) return seat;
  }
  throw new Error('no bot seat is shown');
}

test('settings switch the texts to Spanish and back', async () => {
  phone = await Phone.open(shared.session);
  await phone.tap('SettingsButton');
  await phone.waitForScreen('Settings');
  await phone.waitForOtherLanguages();
  await phone.tapWhenEnabled('LanguageButton');
  await phone.waitForText('Español');
  await phone.waitForText('Volver');
  await phone.tap('PreviousLanguageButton');
  await phone.waitForText('English');
  await phone.waitForText('Back');
});

test('the store grants free chips once, and wallet, language and timers outlast a reload', async () => {
  phone = await Phone.open(shared.session);
  await phone.tap('SettingsButton');
  await phone.waitForScreen('Settings');
  await phone.waitForOtherLanguages();
  await phone.tapWhenEnabled('LanguageButton');
  await phone.waitForText('Volver');
  await phone.tap('BackButton');
  await phone.waitForScreen('Lobby');

  await phone.tap('StoreButton');
  await phone.waitForScreen('Store');
  const before = wallet(await phone.storage('CurrentWallet'));
  await phone.tapWhenEnabled('GetFreeChipsButton');
  await phone.waitFor(() => localStorage.getItem('BrimvaleHoldem.LastTimeGotFreeChips') !== null);
  const granted = wallet(await phone.storage('CurrentWallet'));
  assert.ok(granted > before, 'the free chips went into the wallet');
  await phone.page.waitForTimeout(300);
  const second = await phone.pointOf('GetFreeChipsButton');
  if (second && second.enabled) await phone.tap('GetFreeChipsButton');
  await phone.page.waitForTimeout(300);
  assert.equal(wallet(await phone.storage('CurrentWallet')), granted, 'a second tap grants nothing');

  const stored = await phone.allStorage();
  await phone.reload();
  assert.deepEqual(await phone.allStorage(), stored, 'the reload changed nothing stored');
  const texts = await phone.texts();
  assert.ok(texts.includes('Jugar'), 'the lobby speaks Spanish again');
  assert.ok(texts.some((line) => line.replace(/\D/g, '') === String(granted)), `the lobby shows ${granted}`);
  await phone.tap('StoreButton');
  await phone.waitForScreen('Store');
  await phone.page.waitForTimeout(300);
  const button = await phone.pointOf('GetFreeChipsButton');
  assert.ok(!button || !button.enabled, 'the free chips wait for their timer after the reload');
});

test('a damaged stored wallet reads as the starting chips', async () => {
  phone = await Phone.open(shared.session, '', () => {
    if (!sessionStorage.getItem('damaged')) {
      sessionStorage.setItem('damaged', '1');
      localStorage.setItem('BrimvaleHoldem.CurrentWallet', 'x:not a number');
    }
  });
  assert.ok((await phone.texts()).includes('$5,000,000'));
  phone.warnings.length = 0;
});

test('when the browser refuses to store, no chips are granted, the player is told, and no hand is dealt', async () => {
  phone = await Phone.open(shared.session, '', () => {
    Storage.prototype.setItem = function () {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    };
  });
  await phone.tap('StoreButton');
  await phone.waitForScreen('Store');
  await phone.tapWhenEnabled('GetFreeChipsButton');
  await phone.waitFor(() => window.brimvale.texts().some((line) => line.startsWith('Browser storage is full')));
  const told = (await phone.texts()).filter((line) => line.startsWith('Browser storage is full'));
  assert.equal(told.length, 1, 'the player is told in words that the storage is full');
  await phone.tapWhenEnabled('BackButton');
  await phone.waitForScreen('Lobby');
  assert.ok((await phone.texts()).includes('$5,000,000'), 'chips that cannot be stored are not granted');
  assert.equal(await phone.storage('CurrentWallet'), null, 'nothing reached the storage');
  assert.equal(await phone.storage('LastTimeGotFreeChips'), null, 'nor the time of the grant');
  const refusals = phone.warnings.filter((line) => line.includes('storage for the game is full'));
  assert.equal(refusals.length, 1, 'the refusal is reported once in the console');
  phone.warnings.length = 0;
  await phone.tap('PlayButton');
  await phone.waitForScreen('HoldemPoker');
  await phone.page.waitForTimeout(4000);
  const fold = await phone.pointOf('FoldButton');
  assert.ok(!fold || !fold.enabled, 'no hand is dealt on a wallet that cannot be stored');
  assert.ok((await phone.texts()).some((line) => line.startsWith('Browser storage is full')), 'and the table says why');
});

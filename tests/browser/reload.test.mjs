// The browser version reloaded at random moments of its hands, as a phone's browser reloads a tab it
// put away or a player closes it and opens it again. After each reload the storage must hold what
// the next start needs: the wallet, the kept hand's bets and what its peeks cost add up to the chips
// the player had before the hand; and Play takes the player back into that same hand.
//
// The suite reloads a few times; BRIMVALE_RELOADS=50 node --test tests/browser/reload.test.mjs (with
// CHROMIUM set as for the other browser tests) is the full count.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Phone, STORAGE_PREFIX, shareOneBrowser } from './Phone.mjs';

const RELOADS = Number(process.env.BRIMVALE_RELOADS || 3);
// The longest the page waits after the player's action before it is reloaded: about as long as
// the computer players take to answer, so that the reload falls in the middle of their turns.
const LONGEST_WAIT_MS = 1500;

let phone;
const shared = shareOneBrowser(() => {
  const open = phone;
  phone = null;
  return open;
});

function amount(item) {
  return Number(String(item).replace(/^[a-z]:/, ''));
}

// The hand kept in the storage, or null: the chips before it, its peeks and bets, the player's
// wallet at its start, the deal it was dealt from and the decisions taken.
function keptHand(items) {
  const text = items[STORAGE_PREFIX + 'HandInPlay'];
  if (text === undefined) return null;
  const lines = text.replace(/^[a-z]:/, '').split('\n');
  const first = (word) => lines.find((line) => line.startsWith(word + ' ')).split(' ');
  const seats = lines.filter((line) => line.startsWith('seat '));
  return {
    before: Number(first('before')[1]),
    peeks: Number(first('peeks')[1]),
    stake: amount(items[STORAGE_PREFIX + 'HandInPlayStake']),
    start: Number(seats[2].split(' ')[3]),
    deal: first('deck').join(' '),
    decisions: lines.filter((line) => line.startsWith('decide ')),
  };
}

// Plays on to the player's next turn (dealing the next hand while this one is over), checks, or calls
// or folds when there is a bet to call, and lets the table go on for a while.
async function playOnce(random) {
  let checkOrCall;
  while ((checkOrCall = await phone.waitForTurnOrHandOver()) === null) await phone.tap('PlayAgainButton');
  await phone.tap(checkOrCall === 'CallButton' && random() < 0.4 ? 'FoldButton' : checkOrCall);
  await phone.page.waitForTimeout(random() * LONGEST_WAIT_MS);
}

// A small seeded generator, so that a run repeats.
function seeded(seed) {
  let state = seed;
  return () => {
    state = (state * 1103515245 + 12345) % 2147483648;
    return state / 2147483648;
  };
}

test('every reload leaves the chips whole and Play takes up the same hand', async () => {
  const random = seeded(20270104);
  // At the quickest pace, undrawn: the reloads land in the same moments of a hand, sooner.
  phone = await Phone.open(shared.session, '?seed=5', () => {
    localStorage.setItem('BrimvaleHoldem.GameSpeed', 'i:2');
  });
  const undrawn = () => phone.page.evaluate(() => window.brimvale.setDrawing(false));
  await undrawn();
  await phone.tap('PlayButton');
  await phone.waitForScreen('HoldemPoker');
  let takenUp = 0;
  for (let reload = 1; reload <= RELOADS; ++reload) {
    await playOnce(random);
    await phone.reload();
    await undrawn();
    const items = await phone.allStorage();
    const kept = keptHand(items);
    const wallet = amount(items[STORAGE_PREFIX + 'CurrentWallet']);
    if (kept) {
      assert.equal(wallet + kept.stake + kept.peeks, kept.before, `reload ${reload}: wallet, bets and peeks`);
      assert.equal(kept.start + kept.peeks, kept.before, `reload ${reload}: the hand plays on what the peeks left`);
    } else {
      assert.equal(items[STORAGE_PREFIX + 'HandInPlayStake'], undefined, `reload ${reload}: a stake without its hand`);
    }
    assert.equal(await phone.screenName(), 'Lobby', 'the game opens as usual');
    await phone.tap('PlayButton');
    await phone.waitForScreen('HoldemPoker');
    await phone.waitForTurnOrHandOver();
    const again = keptHand(await phone.allStorage());
    if (kept && again && again.deal === kept.deal) {
      ++takenUp;
      assert.deepEqual(again.decisions.slice(0, kept.decisions.length), kept.decisions,
                       `reload ${reload}: the same hand, only further on`);
    }
  }
  console.log(`${RELOADS} reloads, ${takenUp} hands taken up`);
  assert.ok(takenUp > 0, 'some reload landed in a hand that was taken up');
});

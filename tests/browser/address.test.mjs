// The options in the page's address: one that cannot be used is left out with one line on the
// console, and the game starts with that option's default instead of leaving the loader on screen.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { Phone, startBrowser } from './Phone.mjs';

let session;
before(async () => {
  session = await startBrowser();
});
after(async () => {
  await session.close();
});

// The address, the option the console line names, and the screen the game starts on.
const CASES = [
  ['?seed=abc', 'seed', 'Lobby'],
  ['?seed=99999999999999999999', 'seed', 'Lobby'],
  ['?seed=-1', 'seed', 'Lobby'],
  ['?seed=', 'seed', 'Lobby'],
  ['?screen=Nope', 'screen', 'Lobby'],
  ['?screen=%00', 'screen', 'Lobby'],
  ['?language=Klingon', 'language', 'Lobby'],
  // The options that can be used still count.
  ['?screen=Settings&seed=abc', 'seed', 'Settings'],
];

test('an address option that cannot be used is ignored with one console line', async () => {
  for (const [query, option, screen] of CASES) {
    const phone = await Phone.open(session, query);
    assert.equal(await phone.screenName(), screen, query);
    const lines = phone.warnings.filter((line) => line.includes('?' + option + '='));
    assert.equal(lines.length, 1, `${query}: one line names the option (${JSON.stringify(phone.warnings)})`);
    assert.match(lines[0], /ignor/, query);
    if (screen === 'Lobby') assert.ok((await phone.texts()).includes('Play'), `${query}: the lobby in English`);
    assert.deepEqual(phone.problems, [], query);
    await phone.close();
  }
});

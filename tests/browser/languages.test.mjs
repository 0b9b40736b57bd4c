// The page fetches only the language the game speaks, and that language's face, before the lobby;
// the others follow once a hand is dealt, so that a language can be chosen offline later on.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { PHONE, Phone, shareOneBrowser } from './Phone.mjs';

let phone;
const shared = shareOneBrowser(() => {
  const open = phone;
  phone = null;
  return open;
});

// The language files and fonts the page itself asked for (the service worker's own fetches aside).
async function openCounting(query = '', setUp = null) {
  const context = await shared.session.browser.newContext(PHONE);
  if (setUp) await context.addInitScript(setUp);
  const opened = new Phone(shared.session, context, await context.newPage());
  opened.asked = [];
  opened.page.on('request', (request) => {
    const path = new URL(request.url()).pathname;
    if (/\/resources\/(Localization|Fonts)\//.test(path) && !request.serviceWorker()) opened.asked.push(path);
  });
  await opened.load(query);
  return opened;
}

test('the lobby waits only for the language in use and its face', async () => {
  // A player who chose Japanese (stored value 10) comes back.
  phone = await openCounting('', () => localStorage.setItem('BrimvaleHoldem.CurrentLanguage', 'i:10'));
  assert.deepEqual(phone.asked.sort(), ['/resources/Fonts/NotoSansJP-Bold.woff', '/resources/Fonts/NotoSansJP.woff',
                                        '/resources/Localization/Japanese']);
  assert.ok((await phone.texts()).includes('プレイ'), 'the lobby speaks Japanese');
  assert.equal(await phone.page.evaluate(() => document.fonts.check('20px "NotoSansJP"', 'プレイ')), true);
});

test('once a hand is dealt the other languages come, and one can be chosen offline', async () => {
  phone = await openCounting();
  await phone.setDrawing(false);  // the deal keeps to the game's clock on a loaded machine
  assert.ok(!phone.asked.some((path) => /French|Chinese|NotoSans/.test(path)), phone.asked.join(', '));
  await phone.tap('PlayButton');
  await phone.waitForScreen('HoldemPoker');
  await phone.waitForOtherLanguages();
  assert.ok(phone.asked.includes('/resources/Localization/Chinese'), 'the Chinese texts came after the deal');
  assert.ok(phone.asked.includes('/resources/Fonts/NotoSansSC.woff'), 'and their face');

  await phone.page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    while (!navigator.serviceWorker.controller) await new Promise((done) => setTimeout(done, 100));
  });
  await phone.context.setOffline(true);
  await phone.reload();
  await phone.tap('SettingsButton');
  await phone.waitForScreen('Settings');
  await phone.waitForOtherLanguages();
  // Back from the first language of the list is the last: Chinese, with its own face.
  await phone.tapWhenEnabled('PreviousLanguageButton');
  await phone.waitForText('简体中文');
  await phone.waitForText('返回');
  assert.equal(await phone.page.evaluate(() => document.fonts.check('20px "NotoSansSC"', '返回')), true);
});

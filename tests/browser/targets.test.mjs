// Every shape of the device matrix (devices/DeviceMatrix.json) in chromium, with its viewport,
// pixel ratio, touch or mouse and safe-area insets, in English and Spanish, and a few shapes in
// every language of resources/Languages.json: on every screen the player
// reaches by taps, each control that takes taps is at least 44 by 44 CSS pixels on a touch screen
// and takes a tap at its centre, no two controls in reach share ground, every control and text
// lies in the safe area, no text is drawn smaller than 12 CSS pixels, and a whole hand is played
// to its end, with the raise panel opened, used and closed, and the next hand started by taps
// alone. Faults listed in devices/KnownLayoutFaults.txt are reported and pass; any other fails, and
// so does a line listed for the browser alone that no walk met.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { availableParallelism } from 'node:os';
import { Phone, startBrowser } from './Phone.mjs';
import { SHAPES, isKnownFault, unseenBrowserLines } from './Devices.mjs';

const MIN_TARGET = 44;
const MIN_TEXT = 12;
// The bots play at the fastest pace, so that the human's turn comes in seconds.
const FASTEST = () => localStorage.setItem('BrimvaleHoldem.GameSpeed', 'i:2');
// Walks at once: undrawn, a walk mostly waits for the game's own time to pass, so several share a core.
const WALKS_AT_ONCE = Number(process.env.BRIMVALE_BROWSER_WALKS) || Math.min(8, 4 * availableParallelism());

let session;
before(async () => {
  session = await startBrowser();
});
after(async () => {
  await session.close();
});

const describe = (box) => `${box.x.toFixed(1)},${box.y.toFixed(1)} ${box.width.toFixed(1)}x${box.height.toFixed(1)}`;

// Everything wrong with the screen as last drawn, one line per fault, in the words the native
// layout tests use; with no panel over the screen, every control that takes taps must also be the
// one a tap at its centre clicks. Half a device pixel is allowed either way: the game places its
// controls and sizes its fonts in whole device pixels.
async function faultsOf(phone, shape, underPanel) {
  const slack = 0.5 / shape.pixelRatio;
  const inside = (box, area) => box.x >= area.x - slack && box.y >= area.y - slack &&
                                box.x + box.width <= area.x + area.width + slack &&
                                box.y + box.height <= area.y + area.height + slack;
  const overlap = (a, b) => a.x + slack < b.x + b.width && b.x + slack < a.x + a.width &&
                            a.y + slack < b.y + b.height && b.y + slack < a.y + a.height;
  const [controls, lines, safe] = [await phone.controls(), await phone.textLines(), await phone.safeArea()];
  const faults = [];
  if (controls.length === 0 || lines.length === 0) faults.push(`shows ${controls.length} controls and ${lines.length} texts`);
  for (const control of controls) {
    if (!inside(control, safe)) faults.push(`outside the safe area: ${control.name} ${describe(control)} of ${describe(safe)}`);
    if (shape.touch && control.enabled && Math.min(control.target.width, control.target.height) < MIN_TARGET - slack)
      faults.push(`too small to tap: ${control.name} ${describe(control.target)}`);
    if (control.enabled && !control.reached && !underPanel)
      faults.push(`covered: ${control.name} (a tap at its centre reaches ${control.tapped || 'nothing'})`);
  }
  // Controls a tap can reach (not under a panel) that share ground, where a tap could land on the wrong one.
  const inReach = controls.filter((control) => control.enabled && control.reached);
  for (let i = 0; i < inReach.length; ++i)
    for (let j = i + 1; j < inReach.length; ++j)
      if (overlap(inReach[i].target, inReach[j].target))
        faults.push(`targets overlapping: ${inReach[i].name} and ${inReach[j].name} ${describe(inReach[i].target)}`);
  const screen = { x: 0, y: 0, width: shape.width, height: shape.height };
  for (const line of lines) {
    if (line.size < MIN_TEXT - slack) faults.push(`too small to read: ${line.source} "${line.text}" at ${line.size.toFixed(1)} px`);
    if (!inside(line, screen)) faults.push(`off screen: ${line.source} "${line.text}" ${describe(line)}`);
    else if (!inside(line, safe)) faults.push(`outside the safe area: ${line.source} "${line.text}" ${describe(line)}`);
  }
  return faults;
}

// Taps the control and waits until the named screen is open and drawn: until its frame shows the
// caption of Play (the lobby's) or of Back (every other screen's).
async function tapToScreen(phone, control, screen) {
  await phone.tap(control);
  const caption = screen === 'Lobby' ? 'PlayButtonText' : 'BackButtonText';
  await phone.waitFor(([wanted, source]) => window.brimvale.screenName() === wanted &&
                                            window.brimvale.textLines().some((line) => line.source === source),
                      [screen, caption]);
}

async function waitForTextFrom(phone, source) {
  await phone.waitFor((wanted) => window.brimvale.textLines().some((line) => line.source === wanted), source);
}

const textFrom = async (phone, source) => ((await phone.textLines()).find((line) => line.source === source) || {}).text;

// A walk that cannot go on where a tap does not bring what it should.
class Stuck extends Error {}

// Taps the control and waits for what the tap should bring; when it does not come, the walk is stuck there.
async function tapUntil(phone, control, then, condition, argument) {
  await phone.tap(control);
  try {
    await phone.waitFor(condition, argument);
  } catch {
    throw new Stuck(`stuck: a tap on ${control} ${then}`);
  }
}

// Every screen and panel the player reaches by taps, in the order one walk through the game meets
// them, named as the native layout tests name the same moments: each step's reach() taps from
// where the step before it left off, and says whether a panel now lies over the screen's own controls.
const STEPS = [
  ['lobby', false, async () => {}],
  ['statistics panel', true, async (phone) => {
    await phone.tap('StatisticsButton');
    await phone.waitForEnabled('CloseStatisticsButton');
    await waitForTextFrom(phone, 'StatisticsTitle');
  }],
  ['settings', false, async (phone) => {
    await phone.tap('CloseStatisticsButton');
    await phone.waitFor(() => !window.brimvale.textLines().some((line) => line.source === 'StatisticsTitle'));
    await tapToScreen(phone, 'SettingsButton', 'Settings');
  }],
  ['store', false, async (phone) => {
    await tapToScreen(phone, 'BackButton', 'Lobby');
    await tapToScreen(phone, 'StoreButton', 'Store');
  }],
  ['tutorial seating the players', false, async (phone) => {
    await tapToScreen(phone, 'BackButton', 'Lobby');
    await tapToScreen(phone, 'HelpButton', 'Help');
  }],
  ['help asking to peek at a card', false, async (phone) => {
    await waitForTextFrom(phone, 'PlayerHelpText');
  }],
  ["the player's turn", false, async (phone) => {
    await tapToScreen(phone, 'BackButton', 'Lobby');
    await tapToScreen(phone, 'PlayButton', 'HoldemPoker');
    await phone.waitForTurn();
  }],
  ['raise panel open', true, async (phone) => {
    await tapUntil(phone, 'RaiseButton', 'opens no raise panel', () => {
      const more = window.brimvale.pointOf('IncreaseBlindButton');
      return more && more.enabled;
    });
  }],
  ['raise panel used', true, async (phone) => {
    const amount = await textFrom(phone, 'RaiseAmountText');
    await tapUntil(phone, 'IncreaseBlindButton', 'leaves the amount as it was', (before) =>
      window.brimvale.textLines().some((line) => line.source === 'RaiseAmountText' && line.text !== before), amount);
  }],
  ['hand over', false, async (phone) => {
    await tapUntil(phone, 'OkButton', 'does not raise', () => {
      const fold = window.brimvale.pointOf('FoldButton');
      return !window.brimvale.pointOf('OkButton') && (!fold || !fold.enabled);
    });
    // Check while it is free, else fold, and let the hand play to its end: the deal follows the
    // page's clock, so a call could lose the whole wallet and end the walk at the out-of-chips offer.
    for (let turn = await phone.waitForTurnOrHandOver(); turn; turn = await phone.waitForTurnOrHandOver()) {
      await phone.tap(turn === 'CheckButton' ? turn : 'FoldButton');
      await phone.waitForTurnOver();
    }
  }],
  ['next hand', false, async (phone) => {
    const hand = await textFrom(phone, 'HandText');
    await tapUntil(phone, 'PlayAgainButton', 'deals no next hand', (before) =>
      window.brimvale.textLines().some((line) => line.source === 'HandText' && line.text !== before), hand);
  }],
];

// Each language with the locale its amounts are shown in, as the native layout tests show them.
const LANGUAGES = JSON.parse(readFileSync(new URL('../../resources/Languages.json', import.meta.url), 'utf8'))
  .languages.map(({ file, locale }) => ({ name: file, locale }));
const ON_EVERY_SHAPE = ['English', 'Spanish'];
// The shapes walked in every language, within CI's time: the smallest phone both ways round, whose
// boxes are the narrowest, a notched phone upright and a tablet lying down.
const IN_EVERY_LANGUAGE = new Set(['Phone320x480Upright', 'Phone320x480Sideways', 'NotchedPhone390x844Upright',
                                   'Tablet820x1180Sideways']);
const languagesOf = (shape) =>
  LANGUAGES.filter(({ name }) => IN_EVERY_LANGUAGE.has(shape.name) || ON_EVERY_SHAPE.includes(name));
// The moments photographed for a look at each shape, in English; and the player's turn in each
// language on the shapes walked in all of them.
const PHOTOGRAPHED = new Set(['lobby', "the player's turn", 'raise panel open', 'hand over']);
const photographed = (shape, language, moment) =>
  language === 'English' ? PHOTOGRAPHED.has(moment) : IN_EVERY_LANGUAGE.has(shape.name) && moment === "the player's turn";

// The walk plays undrawn, as only the geometry is checked; a photo draws the frame it shows.
async function photograph(phone, name) {
  const picture = await phone.drawnScreenshot(name);
  assert.ok(picture.colours > 500, `${name}: a drawn screen has many colours, not ${picture.colours}`);
}

// Walks one shape in one language; gives the faults not on the list and reports those on it.
async function walk(t, shape, { name: language, locale }) {
  const phone = await Phone.openAs(session, shape, `?seed=3&language=${language}&locale=${locale}`, FASTEST);
  await phone.setDrawing(false);
  const unknown = [];
  const note = async (moment, fault) => {
    const seen = { shape: shape.name, language, screen: await phone.screenName(), moment, fault };
    const line = `${seen.shape} in ${language}, ${seen.screen}, ${moment}: ${fault}`;
    if (isKnownFault(seen)) {
      t.diagnostic(`known layout fault: ${line}`);
    } else {
      t.diagnostic(`new layout fault: ${line}`);
      unknown.push(line);
    }
  };
  try {
    // A step that cannot be reached ends the walk, with what the steps before it found.
    for (const [moment, underPanel, reach] of STEPS) {
      try {
        await reach(phone);
      } catch (error) {
        await note(moment, error instanceof Stuck ? error.message : `not reached (${error.message.split('\n')[0]})`);
        break;
      }
      for (const fault of await faultsOf(phone, shape, underPanel)) await note(moment, fault);
      if (photographed(shape, language, moment))
        await photograph(phone, `matrix-${shape.name}-${language === 'English' ? '' : language + '-'}${moment.replace(/\W+/g, '-')}`);
    }
    assert.equal(unknown.length, 0, `${shape.name} in ${language}, faults not in devices/KnownLayoutFaults.txt:\n` +
                                    unknown.join('\n'));
    assert.deepEqual(phone.problems, [], 'the page logged no error');
  } finally {
    await phone.close();
  }
}

test('every shape of the device matrix, in English and Spanish and a few in every language, keeps the layout ' +
     'invariants through a hand played by taps', { concurrency: WALKS_AT_ONCE }, async (t) => {
  const only = process.env.BRIMVALE_SHAPES ? new RegExp(process.env.BRIMVALE_SHAPES) : null;
  const shapes = SHAPES.filter((shape) => !only || only.test(shape.name));
  let passed = 0;
  const walks = shapes.flatMap((shape) => languagesOf(shape).map((language) =>
    t.test(`${shape.name} in ${language.name}`, async (sub) => {
      await walk(sub, shape, language);
      ++passed;
    })));
  await Promise.all(walks);
  // Only a whole walk that passed can say that a line is no longer met.
  if (only || passed < walks.length) return;
  const unseen = unseenBrowserLines();
  assert.deepEqual(unseen, [], `no walk meets these browser faults any more; take the lines out:\n${unseen.join('\n')}`);
});

// Thumb-sized and readable on a phone, held either way, in both languages: on every screen the
// player reaches by taps, each control that takes taps is at least 44 by 44 CSS pixels, no two
// controls in reach share ground, every control lies in the safe area, and no text is drawn
// smaller than 12 CSS pixels.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { Phone, PHONE, UPRIGHT, startBrowser } from './Phone.mjs';

const MIN_TARGET = 44;
const MIN_TEXT = 12;
// Half a device pixel either way: the game places its controls and sizes its fonts in whole device pixels.
const SLACK = 0.5 / PHONE.deviceScaleFactor;
// The bots play at the fastest pace, so that the human's turn comes in seconds.
const FASTEST = () => localStorage.setItem('BrimvaleHoldem.GameSpeed', 'i:2');

let session;
before(async () => {
  session = await startBrowser();
});
after(async () => {
  await session.close();
});

const describe = (box) => `${box.x.toFixed(1)},${box.y.toFixed(1)} ${box.width.toFixed(1)}x${box.height.toFixed(1)}`;

function inside(box, area) {
  return box.x >= area.x - SLACK && box.y >= area.y - SLACK && box.x + box.width <= area.x + area.width + SLACK &&
         box.y + box.height <= area.y + area.height + SLACK;
}

function overlap(a, b) {
  return a.x + SLACK < b.x + b.width && b.x + SLACK < a.x + a.width && a.y + SLACK < b.y + b.height &&
         b.y + SLACK < a.y + a.height;
}

// Everything wrong with the screen as last drawn, one line per fault; with no panel over the
// screen, every control that takes taps must also be the one a tap at its centre clicks.
async function faultsOf(phone, underPanel) {
  const [controls, lines, safe] = [await phone.controls(), await phone.textLines(), await phone.safeArea()];
  const faults = [];
  if (controls.length === 0 || lines.length === 0) faults.push(`shows ${controls.length} controls and ${lines.length} texts`);
  for (const control of controls) {
    if (!inside(control, safe)) faults.push(`outside the safe area ${describe(safe)}: ${control.name} ${describe(control)}`);
    if (control.enabled && Math.min(control.target.width, control.target.height) < MIN_TARGET - SLACK)
      faults.push(`too small to tap: ${control.name} ${describe(control.target)}`);
    if (control.enabled && !control.reached && !underPanel)
      faults.push(`out of reach: a tap at the centre of ${control.name} ${describe(control.target)} lands on ` +
                  `${control.tapped || 'nothing'}`);
  }
  // Controls a tap can reach (not under a panel) that share ground, where a tap could land on the wrong one.
  const inReach = controls.filter((control) => control.enabled && control.reached);
  for (let i = 0; i < inReach.length; ++i)
    for (let j = i + 1; j < inReach.length; ++j)
      if (overlap(inReach[i].target, inReach[j].target))
        faults.push(`targets overlapping: ${inReach[i].name} ${describe(inReach[i].target)} and ` +
                    `${inReach[j].name} ${describe(inReach[j].target)}`);
  for (const line of lines)
    if (line.size < MIN_TEXT - SLACK) faults.push(`too small to read: ${line.source} "${line.text}" at ${line.size.toFixed(1)} px`);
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

// Every screen and panel the player reaches by taps, in the order one walk through the game meets
// them: each step's reach() taps from where the step before it left off, and says whether a panel
// now lies over the screen's own controls.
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
  ['help seating the tutorial players', false, async (phone) => {
    await tapToScreen(phone, 'BackButton', 'Lobby');
    await tapToScreen(phone, 'HelpButton', 'Help');
  }],
  ['help asking to peek at a card', false, async (phone) => {
    await waitForTextFrom(phone, 'PlayerHelpText');
  }],
  ['table at the human turn', false, async (phone) => {
    await tapToScreen(phone, 'BackButton', 'Lobby');
    await tapToScreen(phone, 'PlayButton', 'HoldemPoker');
    await phone.waitForTurn();
  }],
  ['table with the raise panel open', true, async (phone) => {
    await phone.tap('RaiseButton');
    await phone.waitForEnabled('IncreaseBlindButton');
  }],
];

const PHONES = [
  ['upright', UPRIGHT],
  ['sideways', PHONE],
];
const LANGUAGES = ['English', 'Spanish'];

test('every screen reached by taps has thumb-sized, separate targets in the safe area and readable texts', { concurrency: true },
     async (t) => {
       const cases = PHONES.flatMap(([held, device]) => LANGUAGES.map((language) => [held, device, language]));
       await Promise.all(cases.map(([held, device, language]) => t.test(`${held} in ${language}`, async () => {
         const phone = await Phone.open(session, `?seed=3&language=${language}`, FASTEST, device);
         try {
           const faults = [];
           // A step that cannot be reached ends the walk, with what the steps before it found.
           for (const [step, underPanel, reach] of STEPS) {
             try {
               await reach(phone);
             } catch (error) {
               faults.push(`${step}: not reached (${error.message.split('\n')[0]})`);
               break;
             }
             for (const fault of await faultsOf(phone, underPanel)) faults.push(`${step}: ${fault}`);
           }
           assert.deepEqual(faults, [], `${held} in ${language}`);
           assert.deepEqual(phone.problems, [], 'the page logged no error');
         } finally {
           await phone.close();
         }
       })));
     });

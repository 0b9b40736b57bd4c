// Plays the browser build as a phone does: Debian's chromium through playwright-core, a phone
// screen of the device matrix (by default 915 by 412 CSS pixels at 2.625 device pixels each,
// sideways or upright) with touch, and taps at the points where the game itself says its objects are.
import { after, afterEach, before } from 'node:test';
import assert from 'node:assert/strict';
import { chromium } from 'playwright-core';
import { mkdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { startServer } from '../../src/platform/web/StaticServer.mjs';
import { contextOf, shapeNamed } from './Devices.mjs';

const HERE = dirname(fileURLToPath(import.meta.url));
export const SITE = process.env.BRIMVALE_SITE || join(HERE, '../../build-web/site');
export const SCREENSHOTS = process.env.BRIMVALE_SCREENSHOTS || join(HERE, '../../build-web/screenshots');
export const PHONE = contextOf(shapeNamed('Phone412x915Sideways'));
export const UPRIGHT = contextOf(shapeNamed('Phone412x915Upright'));
export const STORAGE_PREFIX = 'BrimvaleHoldem.';
const WAIT_MS = 30000;

export async function startBrowser(site = SITE) {
  const server = await startServer(site, 0);
  const root = process.getuid && process.getuid() === 0;
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: root ? ['--no-sandbox'] : [],
  });
  return {
    address: `http://localhost:${server.address().port}/`,
    browser,
    server,
    async close() {
      await browser.close();
      await new Promise((done) => server.close(done));
    },
  };
}

// One browser for the tests of a file. After each test the phone it left open (which takePhone
// hands over and forgets) is closed, and the test fails if the page logged an error.
export function shareOneBrowser(takePhone) {
  const shared = { session: null };
  before(async () => {
    shared.session = await startBrowser();
  });
  after(async () => {
    await shared.session.close();
  });
  afterEach(async () => {
    const phone = takePhone();
    if (!phone) return;
    const problems = phone.problems;
    await phone.close();
    assert.deepEqual(problems, [], 'the page logged no error');
  });
  return shared;
}

// One phone with its own storage; every page error and console error is kept for the test to check.
export class Phone {
  static async open(session, query = '', setUp = null, device = PHONE) {
    const context = await session.browser.newContext(device);
    if (setUp) await context.addInitScript(setUp);
    const phone = new Phone(session, context, await context.newPage());
    await phone.load(query);
    return phone;
  }

  // A shape of the device matrix: its viewport, pixel ratio, touch or mouse, and the safe-area
  // insets its notch and home bar give the page from the start.
  static async openAs(session, shape, query = '', setUp = null) {
    const context = await session.browser.newContext(contextOf(shape));
    if (setUp) await context.addInitScript(setUp);
    const phone = new Phone(session, context, await context.newPage());
    phone.touch = shape.touch;
    await phone.setSafeAreaInsets(shape.insets);
    await phone.load(query);
    return phone;
  }

  constructor(session, context, page) {
    this.session = session;
    this.context = context;
    this.page = page;
    this.touch = true;
    this.problems = [];
    this.warnings = [];
    page.on('pageerror', (error) => this.problems.push('page error: ' + error.message));
    page.on('console', (message) => {
      if (message.type() === 'error') this.problems.push('console error: ' + message.text());
      if (message.type() === 'warning') this.warnings.push(message.text());
    });
  }

  async load(query = '') {
    this.query = query;
    await this.page.goto(this.session.address + query);
    await this.waitFor(() => window.brimvale && window.brimvale.state.framesDrawn > 0 &&
                             document.getElementById('loading').hidden);
  }

  async reload() {
    await this.page.reload();
    await this.waitFor(() => window.brimvale && window.brimvale.state.framesDrawn > 0 &&
                             document.getElementById('loading').hidden);
  }

  waitFor(condition, argument) {
    return this.page.waitForFunction(condition, argument, { timeout: WAIT_MS, polling: 50 });
  }

  screenName() {
    return this.page.evaluate(() => window.brimvale.screenName());
  }

  texts() {
    return this.page.evaluate(() => window.brimvale.texts());
  }

  pointOf(path) {
    return this.page.evaluate((name) => window.brimvale.pointOf(name), path);
  }

  // Every text of the last frame, with its drawn line's box and its font's size in CSS pixels.
  textLines() {
    return this.page.evaluate(() => window.brimvale.textLines());
  }

  // Every button and switch shown, with its box and touch target in CSS pixels, whether it takes
  // taps and whether a tap at its target's centre reaches it.
  controls() {
    return this.page.evaluate(() => window.brimvale.controls());
  }

  // The pictures of the last frame, as "object:picture".
  pictures() {
    return this.page.evaluate(() => window.brimvale.pictures());
  }

  // Where the game keeps its controls, in CSS pixels.
  safeArea() {
    return this.page.evaluate(() => window.brimvale.safeArea());
  }

  // Makes the page's env(safe-area-inset-*) what a phone with a notch and a home bar reports.
  async setSafeAreaInsets({ top = 0, right = 0, bottom = 0, left = 0 }) {
    const devtools = await this.context.newCDPSession(this.page);
    await devtools.send('Emulation.setSafeAreaInsetsOverride', {
      insets: { top, topMax: top, right, rightMax: right, bottom, bottomMax: bottom, left, leftMax: left },
    });
  }

  // Turns the phone: the page gets the other viewport, as on a real rotation, and its canvas takes
  // the new shape at the pixels the page draws with (fewer than the device's on a slow phone).
  async turn(width, height) {
    await this.page.setViewportSize({ width, height });
    await this.waitFor(([w, h]) => {
      const canvas = document.getElementById('game');
      const ratio = window.brimvale.state.pixelRatio();
      return canvas.width === Math.round(w * ratio) && canvas.height === Math.round(h * ratio);
    }, [width, height]);
  }

  // The page's pixels per CSS pixel: the device's, or two once a slow phone has dropped to them.
  pixelRatio() {
    return this.page.evaluate(() => window.brimvale.state.pixelRatio());
  }

  // Until no message floats over the table and no amount flies to a wallet: what the table shows
  // then stays until someone acts.
  async waitForStillTable() {
    await this.waitFor(() => !window.brimvale.textLines().some((line) => line.source === 'FloatingText' ||
                                                                          line.source === 'MoneyWon'));
  }

  // The human's turn, once every betting button takes taps; gives the check or call button's name.
  async waitForTurn() {
    const handle = await this.waitFor(() => {
      const fold = window.brimvale.pointOf('FoldButton');
      const raise = window.brimvale.pointOf('RaiseButton');
      if (!fold || !fold.enabled || !raise || !raise.enabled) return false;
      for (const name of ['CheckButton', 'CallButton']) {
        const point = window.brimvale.pointOf(name);
        if (point && point.enabled) return name;
      }
      return false;
    });
    return handle.jsonValue();
  }

  async waitForTurnOver() {
    await this.waitFor(() => {
      const fold = window.brimvale.pointOf('FoldButton');
      return !fold || !fold.enabled;
    });
  }

  // The human's turn or the hand's end, whichever comes first: the check or call button's name, or
  // null once the hand is over.
  async waitForTurnOrHandOver() {
    await this.waitFor(() => {
      const fold = window.brimvale.pointOf('FoldButton');
      const again = window.brimvale.pointOf('PlayAgainButton');
      return (fold && fold.enabled) || (again && again.enabled);
    });
    const again = await this.pointOf('PlayAgainButton');
    return again && again.enabled ? null : this.waitForTurn();
  }

  // The languages the game does not speak now, which the page fetches once a hand is dealt or the
  // settings open.
  async waitForOtherLanguages() {
    await this.waitFor(() => window.brimvale.state.otherLanguagesIn);
  }

  async waitForScreen(name) {
    await this.waitFor((wanted) => window.brimvale.screenName() === wanted, name);
  }

  async waitForText(text) {
    await this.waitFor((wanted) => window.brimvale.texts().some((line) => line.includes(wanted)), text);
  }

  // Waits until one of the named objects is shown and takes taps; gives its name.
  async waitForEnabled(...names) {
    const handle = await this.waitFor((candidates) => {
      for (const name of candidates) {
        const point = window.brimvale.pointOf(name);
        if (point && point.enabled) return name;
      }
      return false;
    }, names);
    return handle.jsonValue();
  }

  // A finger's tap, or on a device without touch a click, at the point where the game shows it.
  async tap(path) {
    const point = await this.pointOf(path);
    if (!point) throw new Error(`${path} is not on the screen (${await this.screenName()})`);
    if (!this.touch) await this.page.mouse.click(point.x, point.y);
    else await this.page.touchscreen.tap(point.x, point.y);
  }

  async tapWhenEnabled(path) {
    await this.waitForEnabled(path);
    await this.tap(path);
  }

  storage(key) {
    return this.page.evaluate((name) => localStorage.getItem(name), STORAGE_PREFIX + key);
  }

  // The whole of the game's storage, to compare across a reload.
  allStorage() {
    return this.page.evaluate((prefix) => {
      const items = {};
      for (let i = 0; i < localStorage.length; ++i) {
        const key = localStorage.key(i);
        if (key.startsWith(prefix)) items[key] = localStorage.getItem(key);
      }
      return items;
    }, STORAGE_PREFIX);
  }

  // A screenshot saved under the build folder, with what its pixels say: how many colours it has and
  // how much of it the commonest colour covers (decoded by the page itself).
  async screenshot(name, clip) {
    mkdirSync(SCREENSHOTS, { recursive: true });
    const png = await this.page.screenshot({ path: join(SCREENSHOTS, name + '.png'), clip });
    return this.page.evaluate(async (base64) => {
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      const pixels = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
      const counts = new Map();
      let sum = 0;
      for (let i = 0; i < pixels.length; i += 4) {
        const colour = (pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2];
        counts.set(colour, (counts.get(colour) || 0) + 1);
        sum += pixels[i] + pixels[i + 1] + pixels[i + 2];
      }
      const total = pixels.length / 4;
      // A loop, not Math.max(...counts): a painted backdrop has more colours than a call takes arguments.
      let commonest = 0;
      for (const count of counts.values()) commonest = Math.max(commonest, count);
      return {
        width: bitmap.width,
        height: bitmap.height,
        colours: counts.size,
        commonest: commonest / total,
        meanLevel: sum / (3 * total),
        loadingShown: !document.getElementById('loading').hidden,
        digest: Array.from(pixels.filter((_, i) => i % 397 === 0)).join(','),
      };
    }, png.toString('base64'));
  }

  // Whether frames reach the canvas. A test that reads only the game's state plays undrawn: drawing
  // in software is what slows a loaded machine's frames, and the game's clock with them.
  setDrawing(drawing) {
    return this.page.evaluate((on) => window.brimvale.setDrawing(on), drawing);
  }

  // A screenshot of a page that plays undrawn: the frames it shows are drawn, and no others.
  async drawnScreenshot(name, clip) {
    await this.page.evaluate(() => new Promise((drawn) => {
      window.brimvale.setDrawing(true);
      requestAnimationFrame(() => requestAnimationFrame(drawn));
    }));
    try {
      return await this.screenshot(name, clip);
    } finally {
      await this.setDrawing(false);
    }
  }

  async close() {
    await this.context.close();
  }
}

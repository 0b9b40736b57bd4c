// The device matrix (devices/DeviceMatrix.json), which the native layout tests read too, and the
// layout faults it knows of today (devices/KnownLayoutFaults.txt): a browser context for each
// shape, the test that tells a known fault from a new one, and the browser's own lines that no
// fault matched any more.
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const DEVICES = join(dirname(fileURLToPath(import.meta.url)), '../../devices');

export const SHAPES = JSON.parse(readFileSync(join(DEVICES, 'DeviceMatrix.json'), 'utf8')).shapes;

export function shapeNamed(name) {
  const shape = SHAPES.find((candidate) => candidate.name === name);
  if (!shape) throw new Error(`no shape ${name} in the device matrix`);
  return shape;
}

// What playwright's browser context takes to be this device.
export function contextOf(shape) {
  return {
    viewport: { width: shape.width, height: shape.height },
    deviceScaleFactor: shape.pixelRatio,
    isMobile: shape.touch,
    hasTouch: shape.touch,
  };
}

// Whether the text matches the pattern, where * stands for any run of characters.
function matches(pattern, text) {
  const escaped = pattern.split('*').map((part) => part.replace(/[.+?^${}()|[\]\\]/g, '\\$&'));
  return new RegExp(`^${escaped.join('.*')}$`, 's').test(text);
}

// The lines of the list for this side ("browser"): where | shapes | language | screen | moment | fault.
function readKnownFaults(where) {
  const entries = [];
  readFileSync(join(DEVICES, 'KnownLayoutFaults.txt'), 'utf8').split('\n').forEach((line, index) => {
    if (line.trim() === '' || line.trim().startsWith('#')) return;
    const fields = line.split('|').map((field) => field.trim());
    if (fields.length !== 6) throw new Error(`KnownLayoutFaults.txt:${index + 1}: not six fields split by |`);
    const [side, shapes, language, screen, moment, fault] = fields;
    if (matches(side, where))
      entries.push({ side, shapes: shapes.split(',').map((s) => s.trim()), language, screen, moment, fault,
                     where: `KnownLayoutFaults.txt:${index + 1}: ${line.trim()}`, seen: false });
  });
  return entries;
}
const KNOWN = readKnownFaults('browser');

// Whether the list expects this fault: { shape, language, screen, moment, fault }, where the fault's
// words go on after the element it names. A line that holds it counts as seen.
export function isKnownFault({ shape, language, screen, moment, fault }) {
  let listed = false;
  for (const entry of KNOWN) {
    const holds = entry.shapes.some((pattern) => matches(pattern, shape)) && matches(entry.language, language) &&
                  matches(entry.screen, screen) && matches(entry.moment, moment) &&
                  (matches(entry.fault, fault) || matches(entry.fault + ' *', fault));
    entry.seen = entry.seen || holds;
    listed = listed || holds;
  }
  return listed;
}

// The lines listed for the browser alone that no fault asked about has matched, each as
// "KnownLayoutFaults.txt:number: line". The lines for both sides are the native tests' to judge:
// they walk every shape in every language, which the browser walks only in part.
export function unseenBrowserLines() {
  return KNOWN.filter((entry) => entry.side === 'browser' && !entry.seen).map((entry) => entry.where);
}

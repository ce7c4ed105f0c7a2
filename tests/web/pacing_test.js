// The page's judge of the frame pace, fed made-up frames: when it asks for fewer pixels,
// and when it must not.  node tests/web/pacing_test.js
'use strict';
const assert = require('assert');
const path = require('path');
const FramePacing = require(path.join(__dirname, '..', '..', 'web', 'page', 'pacing.js'));

// Plays frames of [ms since the last, drawn?] for the given seconds, repeating the pattern,
// after ten of the page's own frames at the display's beat while the game loads; returns
// each step asked for as [second, factor].
function play(pattern, seconds, beat) {
  const pacing = new FramePacing();
  const steps = [];
  let now = 1000;
  for (let i = 0; i < 10; ++i) pacing.frame(now += beat, false);
  for (let i = 0; now < 1000 + seconds * 1000; ++i) {
    const [ms, drew] = pattern[i % pattern.length];
    now += ms;
    const step = pacing.frame(now, drew);
    if (step) steps.push([(now - 1000) / 1000, step]);
  }
  return steps;
}

const drawn = (ms) => [ms, true];
const still = (ms) => [ms, false];
const cases = [
  { name: 'every frame drawn at the display pace', pattern: [drawn(16.7)], steps: 0 },
  { name: 'a tower at rest: few frames drawn, none back to back', pattern: [drawn(40), ...Array(59).fill(still(16.7))], steps: 0 },
  { name: 'a scene load\'s long frame among quick ones', pattern: [drawn(400), ...Array(30).fill(drawn(16.7))], steps: 0 },
  // The stretch falls across two judgements, each slow: a stutter this short never counts.
  { name: 'one slow stretch of half a second', pattern: [...Array(16).fill(drawn(33.3)), ...Array(90).fill(drawn(16.7))], steps: 0 },
  // Still slow after a step (nothing here draws faster for it), it asks again every three
  // judgements, about a second and a half apart.
  { name: 'drawn frames at 30 a second', pattern: [drawn(33.3)], steps: 3, factor: Math.sqrt(16.67 / 33.3) },
  // The slowest tenth left out, the mean is nearer 24 ms than 25.
  { name: 'every other frame missing the beat', pattern: [drawn(16.7), drawn(33.3)], steps: 3, factor: Math.sqrt(16.67 / 24) },
  // Fewer drawn frames than a half-second needs: judged once enough came, and stepped
  // down by half, the most one step takes.
  { name: 'a very slow browser at 8 a second', pattern: [drawn(125)], steps: 1, factor: 0.5 },
  // A display that shows 30 a second (a phone saving power) is kept up with at 30.
  { name: 'a display at 30 a second, every frame drawn in time', pattern: [drawn(33.3)], beat: 33.3, steps: 0 },
  { name: 'a display at 30 a second, drawn frames at 15', pattern: [drawn(66.7)], beat: 33.3, steps: 3, factor: Math.sqrt(33.3 / 66.7) },
  // A faster display is not chased with fewer pixels past 60 a second.
  { name: 'a display at 120 a second, drawn frames at 60', pattern: [drawn(16.7)], beat: 8.3, steps: 0 },
];

let failed = 0;
for (const c of cases) {
  try {
    const steps = play(c.pattern, 6, c.beat || 16.7);
    assert.strictEqual(steps.length, c.steps, `${steps.length} steps: ${JSON.stringify(steps)}`);
    for (const [, factor] of steps) assert.ok(Math.abs(factor - c.factor) < 0.01, `factor ${factor}, not ${c.factor}`);
    if (c.steps) assert.ok(steps[0][0] >= 0.9, `the first step came after ${steps[0][0]} s, on one judgement`);
    console.log(`ok    pacing: ${c.name}`);
  } catch (e) {
    ++failed;
    console.log(`FAIL  pacing: ${c.name}: ${e.message}`);
  }
}
process.exit(failed ? 1 : 0);

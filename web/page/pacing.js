// Judges from the game's frames whether the browser keeps the display's pace, so the page
// can draw the canvas with fewer pixels where it cannot (software drawing, a slow phone).
// Only frames the game drew tell the pace: one that would look like the frame on screen
// is not drawn and costs nothing. Every half second, once enough drawn frames came (a
// tower at rest draws few, a very slow browser few in half a second), their pace is
// judged; three slow judgements in a row ask for a step down, sized by how slow they were,
// so a stutter shorter than a second, which can spoil two judgements, never counts.
// The pace aimed at is the display's own, up to 60 a second: a display that shows 30
// (a phone saving power) is not drawn with fewer pixels for showing 30.
function FramePacing() {
  this.last = 0;
  this.lastDrew = false;
  this.beat = Infinity;  // the shortest gap seen between two frames that were not drawn
  this.intervals = [];
  this.since = 0;
  this.slow = 0;
}

FramePacing.fastestMs = 1000 / 60;  // faster displays are not chased with fewer pixels
FramePacing.slack = 1.11;           // drawn frames this much slower than the beat on average miss it

// now: ms of the page's clock; drew: whether the game drew this frame (the page's own
// frames before the game's first are frames not drawn). Returns the factor to scale the
// canvas' sides by (below 1), or 0 for no change.
FramePacing.prototype.frame = function (now, drew) {
  if (this.last && !drew && !this.lastDrew) this.beat = Math.min(this.beat, now - this.last);
  if (drew && this.lastDrew) this.intervals.push(now - this.last);
  this.last = now;
  this.lastDrew = drew;
  if (!this.since) this.since = now;
  if (now - this.since < 500 || this.intervals.length < 8) return 0;
  this.since = now;
  var intervals = this.intervals.sort(function (a, b) { return a - b; });
  this.intervals = [];
  // The mean tells the frame rate, where frames that miss the display's beat wait for the
  // next; the slowest tenth is left out, so a scene load's one long frame does not count.
  var kept = intervals.slice(0, Math.max(1, Math.floor(intervals.length * 0.9)));
  var mean = kept.reduce(function (sum, ms) { return sum + ms; }, 0) / kept.length;
  var aim = isFinite(this.beat) ? Math.max(this.beat, FramePacing.fastestMs) : FramePacing.fastestMs;
  this.slow = mean > aim * FramePacing.slack ? this.slow + 1 : 0;
  if (this.slow < 3) return 0;
  this.slow = 0;
  // The cost of drawing falls with the pixels, the square of the scale.
  return Math.max(0.5, Math.sqrt(aim / mean));
};

if (typeof module !== 'undefined') module.exports = FramePacing;

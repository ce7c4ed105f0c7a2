/*
 * Builds the game's sounds by adding decaying sine partials and filtered noise into one buffer of
 * doubles. synthesise checks the rate and picks a recipe; the recipe makes a Track of fixed
 * length, layers tone, note, noise or sweep on it at times in seconds, and ends with finish, which
 * scales the sum to a peak and returns floats. Layers add to what is already there, so they may
 * come in another order, but finish changes the buffer in place and belongs after the last of
 * them. Fixed seeds and fresh filter state for each noise layer keep the result repeatable.
 */
#include "scenes/assets/sounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace bt::assets {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Below this (before the final level is set) a ringing partial is inaudible.
constexpr double kSilence = 2e-4;

// Fixed-seed noise, so every run sounds the same.
class Noise {
public:
    // The seed must not be zero: shifts and exclusive-ors keep a zero state at zero, and the noise
    // would be silence.
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Read as signed, the 32 bits cover -2^31 to 2^31 - 1, so the result runs from -1 to just
        // under 1; a state of 0x40000000 gives 0.5.
        return static_cast<double>(static_cast<std::int32_t>(state_)) / 2147483648.0;
    }

private:
    std::uint32_t state_;
};

// Second-order recursive filter that remembers its last two inputs and outputs. A copy takes that
// history along, so use a new one for each separate signal.
class Filter {
public:
    static Filter bandPass(double freq, double q, int rate) { return make(freq, q, rate, Kind::Band); }
    static Filter lowPass(double freq, double q, int rate) { return make(freq, q, rate, Kind::Low); }
    static Filter highPass(double freq, double q, int rate) { return make(freq, q, rate, Kind::High); }

    double process(double x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    enum class Kind { Band, Low, High };

    static Filter make(double freq, double q, int rate, Kind kind) {
        const double w = 2 * kPi * std::min(freq, 0.45 * rate) / rate;
        const double alpha = std::sin(w) / (2 * q);
        const double cw = std::cos(w);
        const double a0 = 1 + alpha;
        Filter f;
        switch (kind) {
        case Kind::Band:
            // Gain is 1 at the centre and falls off on both sides, so a narrow band lets little of
            // the noise through; amplitudes well above 1 make up for that.
            f.b0_ = alpha / a0;
            f.b1_ = 0;
            f.b2_ = -alpha / a0;
            break;
        case Kind::Low:
            f.b0_ = (1 - cw) / 2 / a0;
            f.b1_ = (1 - cw) / a0;
            f.b2_ = f.b0_;
            break;
        case Kind::High:
            f.b0_ = (1 + cw) / 2 / a0;
            f.b1_ = -(1 + cw) / a0;
            f.b2_ = f.b0_;
            break;
        }
        f.a1_ = -2 * cw / a0;
        f.a2_ = (1 - alpha) / a0;
        return f;
    }

    double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Loudness over time: a linear rise, a plateau, then an exponential fall.
struct Envelope {
    double attack = 0.002;  // seconds
    double hold = 0;        // seconds
    double decay = 0.1;     // time constant of the fall, seconds
};

struct Partial {
    double ratio;  // of the note's frequency
    double amp;
    double decayScale = 1;  // higher partials die sooner
};

class Track {
public:
    // A looping track lets note tails run past its end into its start.
    Track(int rate, double seconds, bool loops)
        : rate_(rate), loops_(loops),
          samples_(static_cast<std::size_t>(std::lround(seconds * rate)), 0.0) {}

    std::size_t at(double seconds) const { return static_cast<std::size_t>(std::lround(seconds * rate_)); }

    void tone(double start, double freq, double amp, Envelope env) {
        // A partial near or past half the rate would fold back as a wrong pitch, so it is left
        // out. At 8000 Hz the limit is 3600: the bell's 5.4 partial on key 84, about 5651 Hz, is
        // dropped and its 2.76 partial, about 2888 Hz, stays.
        if (freq <= 0 || freq >= 0.45 * rate_ || amp <= 0) return;
        const auto attack = std::max<std::size_t>(1, at(env.attack));
        const std::size_t hold = at(env.hold);
        // Solves amp * e^(-t / decay) = kSilence for t. An amp of 0.2 is 1000 times kSilence, so
        // the tail lasts 6.9 time constants, 0.69 s at a decay of 0.1; an amp at or below kSilence
        // gets no tail.
        const std::size_t tail = at(env.decay * std::log(std::max(amp / kSilence, 1.0)));
        const double w = 2 * kPi * freq / rate_;
        const double fall = std::exp(-1.0 / (env.decay * rate_));
        const std::size_t first = at(start);
        // Rise, plateau and fall are three spans of one sine: each is told its offset from the
        // note's first sample, so the phase runs on across the joins without a click.
        span(first, 0, attack, w, 0, 1, 1.0 / static_cast<double>(attack), amp);
        span(first, attack, hold, w, 1, 0, 1, amp);
        span(first, attack + hold, tail, w, 1, 0, fall, amp);
    }

    void note(double start, double freq, double amp, Envelope env, std::initializer_list<Partial> partials) {
        for (const Partial& p : partials) {
            Envelope e = env;
            e.decay *= p.decayScale;
            tone(start, freq * p.ratio, amp * p.amp, e);
        }
    }

    // Filtered noise under an envelope; the filters run in the order given.
    template <std::size_t N>
    void noise(double start, double amp, Envelope env, std::array<Filter, N> filters, std::uint32_t seed) {
        Noise source(seed);
        const auto attack = std::max<std::size_t>(1, at(env.attack));
        const std::size_t hold = at(env.hold);
        const double fall = std::exp(-1.0 / (env.decay * rate_));
        double level = 0;
        // Noise stops at the end of the track even when the track loops; only tone and note wrap
        // round.
        for (std::size_t n = 0, i = at(start); i < samples_.size(); ++n, ++i) {
            if (n < attack) {
                level = amp * static_cast<double>(n) / static_cast<double>(attack);
            } else if (n >= attack + hold) {
                level *= fall;
                if (level < kSilence * 0.01) return;
            } else {
                level = amp;
            }
            double x = source.next() * level;
            for (Filter& f : filters) x = f.process(x);
            samples_[i] += x;
        }
    }

    // A pitch that glides down from `from` towards `to` Hz, for the body of a blast.
    void sweep(double from, double to, double glide, double amp, Envelope env) {
        const auto attack = std::max<std::size_t>(1, at(env.attack));
        const double fall = std::exp(-1.0 / (env.decay * rate_));
        const double settle = std::exp(-1.0 / (glide * rate_));
        double phase = 0, level = 0, excess = from - to;
        for (std::size_t n = 0; n < samples_.size(); ++n) {
            level = n < attack ? amp * static_cast<double>(n) / static_cast<double>(attack) : level * fall;
            samples_[n] += std::sin(phase) * level;
            // Phase is summed step by step because the pitch changes with each sample. For the
            // explosion, excess starts at 90 - 35 = 55 Hz and is about 20 after 0.25 s, a pitch
            // near 55 Hz.
            phase += 2 * kPi * (to + excess) / rate_;
            if (phase > 2 * kPi) phase -= 2 * kPi;
            excess *= settle;
        }
    }

    // Removes any offset, fades the ends and sets the loudest sample to `peak`.
    std::vector<float> finish(double peak, double fadeIn, double fadeOut) {
        // A looping track skips this block: the filter starts from rest and the fades go to zero,
        // and either would make the seam audible.
        if (!loops_) {
            const double keep = 1 - 2 * kPi * 10.0 / rate_;
            double lastIn = 0, lastOut = 0;
            for (double& x : samples_) {
                const double out = x - lastIn + keep * lastOut;
                lastIn = x;
                lastOut = out;
                x = out;
            }
            fade(at(fadeIn), at(fadeOut));
        }
        double loudest = 0;
        for (double x : samples_) loudest = std::max(loudest, std::fabs(x));
        // The peak is measured after the fades, so it holds for what is returned. An all-zero
        // track gets scale 0 rather than a division by zero.
        const double scale = loudest > 0 ? peak / loudest : 0;
        std::vector<float> out(samples_.size());
        std::transform(samples_.begin(), samples_.end(), out.begin(),
                       [scale](double x) { return static_cast<float>(x * scale); });
        return out;
    }

private:
    static constexpr std::size_t kLanes = 8;

    // Adds amp * (ramp + rise * j) * fall^j * sin(w * (from + j)) for j below count,
    // at note sample from + j of a note that starts at track sample first. Eight
    // neighbouring samples advance side by side, which keeps the loop fast.
    void span(std::size_t first, std::size_t from, std::size_t count, double w, double ramp, double rise,
              double fall, double amp) {
        std::size_t i = first + from;
        for (std::size_t done = 0; done < count;) {
            // Past the end a plain track drops the rest of the note, while a looping one carries
            // on from the start; the modulo also handles a start beyond the end.
            if (i >= samples_.size()) {
                if (!loops_) return;
                i %= samples_.size();
            }
            const std::size_t piece = std::min(count - done, samples_.size() - i);
            const double level = amp * std::pow(fall, static_cast<double>(done));
            rotate(&samples_[i], piece, w * static_cast<double>(from + done), w, level, fall,
                   ramp + rise * static_cast<double>(done), rise);
            done += piece;
            i += piece;
        }
    }

    // Each lane holds the cosine and sine of its own sample, scaled by the decaying level. Turning
    // that pair by a fixed angle moves it on in time with four multiplications, so sin and cos are
    // called only to set up the piece.
    static void rotate(double* out, std::size_t count, double phase, double w, double level, double fall,
                       double ramp, double rise) {
        std::array<double, kLanes> c{}, s{};
        c[0] = level * std::cos(phase);
        s[0] = level * std::sin(phase);
        const double stepC = fall * std::cos(w), stepS = fall * std::sin(w);
        for (std::size_t k = 1; k < kLanes; ++k) {
            c[k] = c[k - 1] * stepC - s[k - 1] * stepS;
            s[k] = s[k - 1] * stepC + c[k - 1] * stepS;
        }
        const double fallL = std::pow(fall, static_cast<double>(kLanes));
        const double jumpC = fallL * std::cos(w * kLanes), jumpS = fallL * std::sin(w * kLanes);
        std::array<double, kLanes> gain{};
        for (std::size_t k = 0; k < kLanes; ++k) gain[k] = ramp + rise * static_cast<double>(k);
        const double gainStep = rise * kLanes;
        std::size_t j = 0;
        for (; j + kLanes <= count; j += kLanes) {
            for (std::size_t k = 0; k < kLanes; ++k) {
                out[j + k] += s[k] * gain[k];
                const double nc = c[k] * jumpC - s[k] * jumpS;
                s[k] = s[k] * jumpC + c[k] * jumpS;
                c[k] = nc;
                gain[k] += gainStep;
            }
        }
        // The lanes already stand at sample j, so the last samples take one lane each: a count of
        // 20 is two rounds of eight and then lanes 0 to 3.
        for (std::size_t k = 0; j + k < count; ++k) out[j + k] += s[k] * gain[k];
    }

    void fade(std::size_t in, std::size_t out) {
        const std::size_t n = samples_.size();
        in = std::min(in, n);
        out = std::min(out, n);
        for (std::size_t i = 0; i < in; ++i) samples_[i] *= static_cast<double>(i) / static_cast<double>(in);
        for (std::size_t i = 0; i < out; ++i) {
            samples_[n - 1 - i] *= static_cast<double>(i) / static_cast<double>(out);
        }
    }

    int rate_;
    bool loops_;
    std::vector<double> samples_;
};

double midi(int key) { return 440.0 * std::pow(2.0, (key - 69) / 12.0); }

std::vector<float> woodKnock(int rate) {
    Track t(rate, 0.12, false);
    t.noise(0, 4.0, {0.0005, 0, 0.006}, std::array{Filter::bandPass(1100, 5, rate)}, 11);
    t.note(0, 780, 0.35, {0.001, 0, 0.025}, {{1, 1}, {1.65, 0.35, 0.5}, {2.9, 0.1, 0.3}});
    return t.finish(0.7, 0.001, 0.01);
}

std::vector<float> woodDrop(int rate) {
    Track t(rate, 0.5, false);
    const std::array<double, 3> hits{0, 0.17, 0.29};
    const std::array<double, 3> force{1, 0.42, 0.18};
    for (std::size_t h = 0; h < hits.size(); ++h) {
        // Each bounce is weaker and a little higher: 140, 151 and 162 Hz. The seed moves with h so
        // that the bounces do not repeat the same noise.
        const double pitch = 1 + 0.08 * static_cast<double>(h);
        t.note(hits[h], 140 * pitch, 0.6 * force[h], {0.002, 0, 0.07},
               {{1, 1}, {2.2, 0.55, 0.6}, {4.4, 0.25, 0.3}});
        t.noise(hits[h], 2.0 * force[h], {0.001, 0, 0.012},
                std::array{Filter::lowPass(900, 0.7, rate)}, 23 + static_cast<std::uint32_t>(h));
    }
    return t.finish(0.8, 0.001, 0.03);
}

std::vector<float> click(int rate) {
    Track t(rate, 0.04, false);
    t.noise(0, 1.0, {0.0003, 0, 0.0015}, std::array{Filter::highPass(2000, 0.7, rate)}, 31);
    t.note(0, 1400, 0.25, {0.0005, 0, 0.006}, {{1, 1}, {2.3, 1.6, 0.66}});
    return t.finish(0.5, 0.0005, 0.005);
}

// At amp 1 the lowest partial takes about 3 s to fade to kSilence, longer than the tracks that use
// it, so callers need a fade-out in finish to avoid a click at the cut.
void bell(Track& t, double start, double freq, double amp) {
    t.note(start, freq, amp, {0.002, 0, 0.35},
           {{1, 1}, {2.0, 0.35, 0.63}, {2.76, 0.18, 0.34}, {5.4, 0.06, 0.14}});
}

std::vector<float> turnChime(int rate) {
    Track t(rate, 0.8, false);
    bell(t, 0, midi(79), 0.8);
    bell(t, 0.16, midi(84), 1.0);
    return t.finish(0.6, 0.001, 0.12);
}

std::vector<float> tickingAlarm(int rate) {
    Track t(rate, 10.0, false);
    for (int second = 0; second < 10; ++second) {
        const double at = second;
        // The last three seconds grow louder, higher and fill with ever more beeps.
        const int urgency = std::max(0, second - 6);
        // urgency is 0 for seconds 0 to 6, then 1, 2 and 3, so the last tick is 1.6 times as loud.
        const double loud = 1 + 0.2 * urgency;
        const double pitch = (second % 2 == 0 ? 2100 : 1700) * (1 + 0.06 * urgency);
        t.tone(at, pitch, 0.5 * loud, {0.0005, 0, 0.006});
        t.noise(at, 2.0 * loud, {0.0003, 0, 0.003}, std::array{Filter::bandPass(3500, 2, rate)},
                41 + static_cast<std::uint32_t>(second));
        for (int beep = 0; beep < urgency; ++beep) {
            // Spreads the beeps over 0.6 s from a quarter second after the tick: with three they
            // start at 0.25, 0.45 and 0.65, clear of the next tick.
            const double start = at + 0.25 + 0.6 * beep / urgency;
            const double freq = midi(81 + 2 * (urgency - 1));
            t.note(start, freq, 0.25 * loud, {0.004, 0.08, 0.02}, {{1, 1}, {3, 1.0 / 3}, {5, 0.2}});
        }
    }
    return t.finish(0.7, 0.001, 0.02);
}

std::vector<float> explosion(int rate) {
    Track t(rate, 2.5, false);
    t.sweep(90, 35, 0.25, 1.0, {0.003, 0, 0.5});
    t.noise(0, 1.5, {0.0005, 0, 0.15}, std::array{Filter::lowPass(2500, 0.7, rate)}, 53);
    // The rumble swells over 80 ms behind the crack, and two equal low-passes in a row cut the
    // highs twice as steeply as one. That takes out most of the noise, hence the large amp.
    t.noise(0, 12.0, {0.08, 0, 0.8},
            std::array{Filter::lowPass(120, 0.7, rate), Filter::lowPass(120, 0.7, rate)}, 59);
    return t.finish(0.85, 0.001, 0.4);
}

std::vector<float> win(int rate) {
    Track t(rate, 1.5, false);
    const std::initializer_list<Partial> brass{
        {1, 1}, {2, 0.6, 0.8}, {3, 0.4, 0.6}, {4, 0.25, 0.45}, {5, 0.12, 0.35}};
    const std::array<int, 4> arpeggio{72, 76, 79, 84};
    for (std::size_t i = 0; i < arpeggio.size(); ++i) {
        t.note(0.11 * static_cast<double>(i), midi(arpeggio[i]), 0.5, {0.005, 0.05, 0.18}, brass);
    }
    for (int key : arpeggio) t.note(0.5, midi(key), 0.35, {0.01, 0.3, 0.35}, brass);
    return t.finish(0.7, 0.001, 0.15);
}

std::vector<float> lose(int rate) {
    Track t(rate, 1.5, false);
    // The partial at 1.004 beats slowly against the first: on key 67, 392 Hz, they drift apart and
    // together about 1.6 times a second.
    const std::initializer_list<Partial> soft{{1, 1}, {1.004, 0.8}, {2, 0.4, 0.7}, {3, 0.15, 0.5}};
    const std::array<int, 4> phrase{67, 63, 62, 60};
    for (std::size_t i = 0; i < phrase.size(); ++i) {
        const bool last = i + 1 == phrase.size();
        t.note(0.28 * static_cast<double>(i), midi(phrase[i]), 0.5,
               {0.01, last ? 0.2 : 0.15, last ? 0.3 : 0.15}, soft);
    }
    return t.finish(0.55, 0.001, 0.15);
}

// Wood dragged over wood sticks and slips many times a second: bursts of band-passed
// noise at an uneven rate, soft at both ends so repeats run into one another.
std::vector<float> scrape(int rate) {
    Track t(rate, 0.5, false);
    Noise jitter(71);
    double at = 0.02;
    for (std::uint32_t k = 0; at < 0.46; ++k) {
        // Force, band and gap are drawn from the same generator in this order, so another draw in
        // between changes all the later bursts.
        const double force = 0.6 + 0.4 * std::fabs(jitter.next());
        t.noise(at, 1.2 * force, {0.002, 0.004, 0.012},
                std::array{Filter::bandPass(900 + 500 * std::fabs(jitter.next()), 1.4, rate),
                           Filter::lowPass(3000, 0.7, rate)},
                73 + k);
        at += 0.022 + 0.016 * std::fabs(jitter.next());
    }
    return t.finish(0.5, 0.06, 0.08);
}

// Soft bells over a low chord, ringing out: the match is over and the card is there.
std::vector<float> matchEnd(int rate) {
    Track t(rate, 2.0, false);
    const std::initializer_list<Partial> pad{{1, 1}, {1.003, 0.7}, {2, 0.25, 0.6}};
    for (int key : {48, 55, 64}) t.note(0, midi(key), 0.3, {0.06, 0.3, 0.45}, pad);
    bell(t, 0.05, midi(72), 0.5);
    bell(t, 0.22, midi(79), 0.4);
    return t.finish(0.5, 0.001, 0.3);
}

// Eight bars in C major at 90 beats a minute: pads, a soft bass and a plucked
// arpeggio. Tails wrap round, so the end flows into the start.
std::vector<float> music(int rate) {
    constexpr double beat = 60.0 / 90.0;
    constexpr int beatsPerBar = 4;
    struct Chord {
        int bass;
        std::array<int, 3> keys;
    };
    const std::array<Chord, 8> bars{{{48, {60, 64, 67}},
                                     {45, {57, 60, 64}},
                                     {41, {53, 57, 60}},
                                     {43, {55, 59, 62}},
                                     {48, {60, 64, 67}},
                                     {40, {55, 59, 64}},
                                     {41, {53, 57, 60}},
                                     {43, {55, 59, 62}}}};
    // 0 to 2 pick a chord key an octave up and 3 picks the lowest one two octaves up: the first
    // bar plays 72, 76, 79, 84, 79, 76, 84, 76.
    const std::array<int, 8> pattern{0, 1, 2, 3, 2, 1, 3, 1};
    const double bar = beat * beatsPerBar;
    // Eight bars of four beats at 2/3 s make 21.33 s, or 1,024,000 samples at 48000 Hz. The last
    // bar's tails wrap into the first.
    Track t(rate, bar * static_cast<double>(bars.size()), true);
    for (std::size_t b = 0; b < bars.size(); ++b) {
        const Chord& chord = bars[b];
        const double start = bar * static_cast<double>(b);
        for (int key : chord.keys) {
            // Rise and hold fill the bar, 0.8 + 1.87 s, and the fall overlaps the next chord's
            // rise, so no gap opens between bars.
            const Envelope swell{0.8, bar - 0.8, 0.35};
            t.tone(start, midi(key) * 1.003, 0.1, swell);
            t.tone(start, midi(key) * 0.997, 0.1, swell);
        }
        for (int half = 0; half < 2; ++half) {
            t.note(start + 2 * beat * half, midi(chord.bass), 0.35, {0.01, 0.1, 0.5},
                   {{1, 1}, {2, 0.3, 0.5}});
        }
        for (std::size_t e = 0; e < pattern.size(); ++e) {
            const int index = pattern[e];
            const int key = index < 3 ? chord.keys[static_cast<std::size_t>(index)] + 12 : chord.keys[0] + 24;
            const double accent = e % 2 == 0 ? 1.0 : 0.75;
            t.note(start + beat * 0.5 * static_cast<double>(e), midi(key), 0.12 * accent, {0.003, 0, 0.3},
                   {{1, 1}, {2, 0.3, 0.5}, {3, 0.1, 0.25}});
        }
    }
    return t.finish(0.55, 0, 0);
}

}  // namespace

std::vector<float> synthesise(Sound sound, int rate) {
    if (rate < kMinSoundRate || rate > kMaxSoundRate) return {};
    switch (sound) {
    case Sound::WoodKnock: return woodKnock(rate);
    case Sound::WoodDrop: return woodDrop(rate);
    case Sound::Click: return click(rate);
    case Sound::TurnChime: return turnChime(rate);
    case Sound::TickingAlarm: return tickingAlarm(rate);
    case Sound::Explosion: return explosion(rate);
    case Sound::Win: return win(rate);
    case Sound::Lose: return lose(rate);
    case Sound::Scrape: return scrape(rate);
    case Sound::MatchEnd: return matchEnd(rate);
    case Sound::Music: return music(rate);
    }
    // Reached only by a value outside the enum; with no default case above, compilers can warn
    // when a new Sound has no recipe.
    return {};
}

}  // namespace bt::assets

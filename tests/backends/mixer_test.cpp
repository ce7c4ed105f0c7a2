// The mixer plays into SDL's disk driver, which writes the mixed output in real
// time as raw samples; the tests then measure that file.
#include "engine/audio/limiter.h"
#include "engine/backends/sdl/mixer.h"
#include "scenes/assets/sounds.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

using bt::sdl::ClipId;
using bt::sdl::Mixer;
using bt::sdl::VoiceId;

constexpr int kPeriod = 96;           // samples per cycle of the test tone
constexpr int kWindow = 5 * kPeriod;  // 10 ms at 48 kHz, whole cycles so a steady tone reads steady
constexpr float kToneAmp = 0.5f;
const float kFullRms = kToneAmp / std::sqrt(2.0f);
// Largest step between neighbouring samples of the tone; a click jumps far more.
const float kToneSlope = kToneAmp * 2 * 3.14159265f / kPeriod;

std::vector<float> tone(int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const float turn = static_cast<float>(i % kPeriod) / kPeriod;
        out[static_cast<std::size_t>(i)] = kToneAmp * std::sin(2 * 3.14159265f * turn);
    }
    return out;
}

std::vector<float> windowRms(const std::vector<float>& s) {
    std::vector<float> out;
    for (std::size_t w = 0; w + kWindow <= s.size(); w += kWindow) {
        double sum = 0;
        for (std::size_t i = w; i < w + kWindow; ++i) sum += double(s[i]) * s[i];
        out.push_back(static_cast<float>(std::sqrt(sum / kWindow)));
    }
    return out;
}

int countNear(const std::vector<float>& rms, float level) {
    int n = 0;
    for (float r : rms) n += std::fabs(r - level) < 0.02f * kFullRms;
    return n;
}

float largestStep(const std::vector<float>& s) {
    float step = 0;
    for (std::size_t i = 1; i < s.size(); ++i) step = std::max(step, std::fabs(s[i] - s[i - 1]));
    return step;
}

class MixerOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = std::filesystem::temp_directory_path() /
                ("bt_audio_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".raw");
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", path_.c_str(), 1);
        std::string message;
        ASSERT_TRUE(mixer_.open(message)) << message;
        ASSERT_GT(mixer_.rate(), 0);
        Mix_QuerySpec(&rate_, &format_, &channels_);
        tone_ = mixer_.addClip(tone(kPeriod * 500));
        ASSERT_NE(tone_, 0u);
    }

    void TearDown() override {
        mixer_.close();
        std::filesystem::remove(path_);
    }

    // Lets the device play ms more of sound. The disk driver writes in real time, but a busy
    // machine can hold it back, so this waits on what was written rather than on the clock.
    void wait(int ms) {
        const std::uintmax_t frameBytes = static_cast<std::uintmax_t>(channels_) * SDL_AUDIO_BITSIZE(format_) / 8;
        const std::uintmax_t need = static_cast<std::uintmax_t>(rate_) * frameBytes * static_cast<std::uintmax_t>(ms) / 1000;
        const std::uintmax_t start = written();
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        while (written() < start + need && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    std::uintmax_t written() const {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(path_, error);
        return error ? 0 : size;
    }

    // Closes the device and returns the first channel of everything it played.
    std::vector<float> recording() {
        mixer_.close();
        std::ifstream in(path_, std::ios::binary);
        std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::vector<float> out;
        const auto ch = static_cast<std::size_t>(channels_);
        if (format_ == AUDIO_F32SYS) {
            for (std::size_t i = 0; (i + ch) * sizeof(float) <= bytes.size(); i += ch) {
                float v;
                std::memcpy(&v, &bytes[i * sizeof(float)], sizeof v);
                out.push_back(v);
            }
        } else if (format_ == AUDIO_S16SYS) {
            for (std::size_t i = 0; (i + ch) * sizeof(std::int16_t) <= bytes.size(); i += ch) {
                std::int16_t v;
                std::memcpy(&v, &bytes[i * sizeof v], sizeof v);
                out.push_back(v / 32768.0f);
            }
        } else {
            ADD_FAILURE() << "unexpected device format " << format_;
        }
        return out;
    }

    std::filesystem::path path_;
    Mixer mixer_;
    ClipId tone_ = 0;
    int rate_ = 0, channels_ = 0;
    Uint16 format_ = 0;
};

TEST_F(MixerOnDisk, PlaysAtTheVoiceVolumeWithoutClicks) {
    const VoiceId voice = mixer_.play(tone_, true, 0.8f);
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(mixer_.isPlaying(voice));
    wait(150);
    const auto out = recording();
    const auto rms = windowRms(out);
    EXPECT_GE(countNear(rms, 0.8f * kFullRms), 6) << "samples: " << out.size();
    EXPECT_LT(largestStep(out), 0.8f * kToneSlope * 1.05f);
}

TEST_F(MixerOnDisk, VolumeGlidesToHalfTheLevel) {
    const VoiceId voice = mixer_.play(tone_, true, 1.0f);
    wait(150);
    mixer_.setVolume(voice, 0.5f);
    EXPECT_TRUE(mixer_.isPlaying(voice));
    wait(150);
    const auto out = recording();
    const auto rms = windowRms(out);
    ASSERT_FALSE(rms.empty()) << "nothing recorded";
    EXPECT_GE(countNear(rms, kFullRms), 6);
    EXPECT_GE(countNear(rms, 0.5f * kFullRms), 6);
    EXPECT_NEAR(rms.back(), 0.5f * kFullRms, 0.02f * kFullRms);
    EXPECT_LT(largestStep(out), kToneSlope * 1.05f);
}

TEST_F(MixerOnDisk, PauseFadesToSilenceAndResumeGoesOnFromThere) {
    // 300 ms of tone: had the voice run on while paused, it would end soon after resuming.
    const VoiceId voice = mixer_.play(mixer_.addClip(tone(kPeriod * 150)), false, 1.0f);
    wait(120);
    mixer_.pause(voice);
    EXPECT_FALSE(mixer_.isPlaying(voice));
    wait(150);
    mixer_.resume(voice);
    EXPECT_TRUE(mixer_.isPlaying(voice));
    wait(120);
    const auto out = recording();

    // The tone, then a long stretch of digital silence, then the tone again.
    std::size_t firstSound = 0;
    while (firstSound < out.size() && out[firstSound] == 0) ++firstSound;
    std::size_t silenceStart = firstSound, silenceEnd = firstSound;
    for (std::size_t i = firstSound; i < out.size();) {
        std::size_t j = i;
        while (j < out.size() && out[j] == 0) ++j;
        if (j - i > silenceEnd - silenceStart) silenceStart = i, silenceEnd = j;
        i = j + 1;
    }
    ASSERT_GT(silenceEnd - silenceStart, static_cast<std::size_t>(rate_ / 20));
    ASSERT_GE(silenceStart, static_cast<std::size_t>(kWindow));
    ASSERT_LT(silenceEnd, out.size());
    // The fade-out: over the last 10 ms before silence a linear glide has 1/sqrt(3)
    // of the full level; a hard cut would keep all of it.
    const std::vector<float> fade(out.begin() + static_cast<std::ptrdiff_t>(silenceStart - kWindow),
                                  out.begin() + static_cast<std::ptrdiff_t>(silenceStart));
    const float fadeRms = windowRms(fade).front();
    EXPECT_GT(fadeRms, 0.3f * kFullRms);
    EXPECT_LT(fadeRms, 0.8f * kFullRms);
    EXPECT_NEAR(windowRms(out).back(), kFullRms, 0.02f * kFullRms);
    EXPECT_LT(largestStep(out), kToneSlope * 1.05f);
}

TEST_F(MixerOnDisk, StopFadesOutAndAStaleVoiceLeavesItsSuccessorAlone) {
    const VoiceId first = mixer_.play(tone_, true, 1.0f);
    wait(100);
    mixer_.stop(first);
    EXPECT_FALSE(mixer_.isPlaying(first));
    wait(100);
    const VoiceId second = mixer_.play(tone_, true, 0.5f);
    ASSERT_NE(second, 0u);
    EXPECT_NE(second, first);
    mixer_.pause(first);
    mixer_.stop(first);
    mixer_.setVolume(first, 1.0f);
    EXPECT_TRUE(mixer_.isPlaying(second));
    wait(100);
    const auto out = recording();
    const auto rms = windowRms(out);
    ASSERT_FALSE(rms.empty()) << "nothing recorded";
    EXPECT_GE(countNear(rms, kFullRms), 4);
    EXPECT_GE(countNear(rms, 0), 4);
    EXPECT_NEAR(rms.back(), 0.5f * kFullRms, 0.02f * kFullRms);
    EXPECT_LT(largestStep(out), kToneSlope * 1.05f);
}

TEST_F(MixerOnDisk, ABlastDucksTheOtherVoicesAndLetsThemBackUp) {
    const VoiceId music = mixer_.play(tone_, true, 0.5f);
    ASSERT_NE(music, 0u);
    wait(100);
    // A silent "blast" a second long: what is heard of the tone is the duck alone.
    const VoiceId blast = mixer_.play(mixer_.addClip(std::vector<float>(48000, 0.f)), false, 1.0f, true);
    ASSERT_NE(blast, 0u);
    wait(1800);  // its loud half and the way back up
    const auto rms = windowRms(recording());
    ASSERT_FALSE(rms.empty()) << "nothing recorded";
    EXPECT_GE(countNear(rms, 0.5f * kFullRms), 4 + 4) << "before the blast and after it";
    EXPECT_GE(countNear(rms, 0.15f * kFullRms), 20) << "about 10 dB down under it";
    EXPECT_NEAR(rms.back(), 0.5f * kFullRms, 0.02f * kFullRms) << "back up once it has passed";
}

TEST_F(MixerOnDisk, VoicesEndAndAreLimited) {
    const ClipId blip = mixer_.addClip(tone(kPeriod * 10));
    const VoiceId once = mixer_.play(blip, false, 1.0f);
    ASSERT_NE(once, 0u);
    std::vector<VoiceId> loops;
    for (int i = 1; i < Mixer::kVoices; ++i) loops.push_back(mixer_.play(tone_, true, 0.01f));
    EXPECT_EQ(std::count(loops.begin(), loops.end(), 0u), 0);
    EXPECT_EQ(mixer_.play(tone_, true, 0.01f), 0u) << "every voice is busy";
    wait(100);
    EXPECT_FALSE(mixer_.isPlaying(once));
    EXPECT_TRUE(mixer_.isPlaying(loops.back()));
    EXPECT_NE(mixer_.play(tone_, false, 0.01f), 0u) << "the finished voice is free again";
    EXPECT_EQ(mixer_.play(0, false, 1.0f), 0u);
    EXPECT_EQ(mixer_.play(999, false, 1.0f), 0u);
    EXPECT_EQ(mixer_.addClip({}), 0u);
}

// A quitting game lets the device drain on another thread: the mixer reads as closed at
// once, every call is harmless, and once it has closed the device can be opened again.
TEST_F(MixerOnDisk, ClosingInTheBackgroundFreesTheDevice) {
    const VoiceId voice = mixer_.play(tone_, true, 1.0f);
    ASSERT_NE(voice, 0u);
    mixer_.beginClose();
    EXPECT_FALSE(mixer_.isOpen());
    EXPECT_FALSE(mixer_.isPlaying(voice));
    EXPECT_EQ(mixer_.play(tone_, false, 1.0f), 0u);
    EXPECT_EQ(mixer_.addClip(tone(kPeriod)), 0u);
    mixer_.stop(voice);
    mixer_.beginClose();
    mixer_.close();
    std::string message;
    ASSERT_TRUE(mixer_.open(message)) << message;
    EXPECT_NE(mixer_.play(mixer_.addClip(tone(kPeriod * 10)), false, 1.0f), 0u);
}

float peakOf(const std::vector<float>& s) {
    float peak = 0;
    for (float x : s) peak = std::max(peak, std::fabs(x));
    return peak;
}

// Whatever plays at once, the summed mix stays under full scale: the loudest moment of
// a match (the explosion with the lose jingle over it), and a pile of loud tones.
TEST_F(MixerOnDisk, TheMixNeverReachesFullScale) {
    using bt::assets::Sound;
    using bt::assets::synthesise;
    ASSERT_NE(mixer_.play(mixer_.addClip(synthesise(Sound::Explosion, mixer_.rate())), false, 1.0f), 0u);
    ASSERT_NE(mixer_.play(mixer_.addClip(synthesise(Sound::Lose, mixer_.rate())), false, 1.0f), 0u);
    wait(700);
    for (int i = 0; i < 4; ++i) ASSERT_NE(mixer_.play(tone_, true, 1.0f), 0u);
    wait(200);
    const auto out = recording();
    ASSERT_GT(out.size(), static_cast<std::size_t>(rate_ / 2));
    EXPECT_LE(peakOf(out), bt::audio::Limiter::kCeiling + 1e-4f);
    EXPECT_GT(peakOf(out), 0.8f) << "the four tones sum to 2: the limiter holds them near its ceiling";
}

TEST(Limiter, PassesQuietSoundAndHoldsLoudSoundUnderTheCeiling) {
    constexpr int rate = 48000;
    bt::audio::Limiter limiter(rate, 2);
    auto quiet = tone(rate / 10);
    std::vector<float> stereo;
    for (float x : quiet) stereo.insert(stereo.end(), {x, x});
    auto passed = stereo;
    limiter.process(passed.data(), quiet.size());
    EXPECT_EQ(passed, stereo) << "a tone at half scale is left exactly as it is";

    // Four times as loud for a while, then back to the quiet tone: held under the
    // ceiling at once, then the gain comes back within half a second.
    auto loud = stereo;
    for (float& x : loud) x *= 4;
    limiter.process(loud.data(), quiet.size());
    EXPECT_LE(peakOf(loud), bt::audio::Limiter::kCeiling + 1e-6f);
    EXPECT_GT(peakOf(loud), 0.85f);
    std::vector<float> after;
    for (int i = 0; i < 5; ++i) after.insert(after.end(), stereo.begin(), stereo.end());
    limiter.process(after.data(), after.size() / 2);
    const std::vector<float> tail(after.end() - 2 * kPeriod, after.end());
    EXPECT_NEAR(peakOf(tail), kToneAmp, 0.02f);

    float broken[] = {0.5f, std::nanf(""), 0.25f, 0.25f};
    limiter.process(broken, 2);
    EXPECT_EQ(broken[0], 0.f) << "a frame with a broken sample is silenced";
    EXPECT_TRUE(std::isfinite(broken[2]) && broken[2] > 0.f) << "and the next one plays";
}

TEST(MixerWithoutDevice, FailsWithAMessageAndEveryCallIsHarmless) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Mixer mixer;
    std::string message;
    EXPECT_FALSE(mixer.open(message));
    EXPECT_NE(message.find("no-such-driver"), std::string::npos) << message;
    EXPECT_FALSE(mixer.isOpen());
    EXPECT_EQ(mixer.rate(), 0);
    const ClipId clip = mixer.addClip(tone(kPeriod));
    EXPECT_EQ(clip, 0u);
    const VoiceId voice = mixer.play(clip, true, 1.0f);
    EXPECT_EQ(voice, 0u);
    mixer.pause(voice);
    mixer.resume(voice);
    mixer.setVolume(voice, 0.5f);
    mixer.stop(voice);
    EXPECT_FALSE(mixer.isPlaying(voice));
    mixer.close();

    // The failure leaves nothing behind: a working driver opens afterwards.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    message.clear();
    EXPECT_TRUE(mixer.open(message)) << message;
}

TEST(MixerWithoutDevice, ASecondMixerCannotTakeTheDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mixer first, second;
    std::string message;
    ASSERT_TRUE(first.open(message)) << message;
    EXPECT_FALSE(second.open(message));
    EXPECT_FALSE(message.empty());
    EXPECT_EQ(second.addClip(tone(kPeriod)), 0u);
    second.close();
    EXPECT_TRUE(first.isOpen());
    EXPECT_NE(first.addClip(tone(kPeriod)), 0u);
}

}  // namespace

/*
 * Hands out sprite and sound ids that are indexes into two vectors, and makes each entry's texture
 * or clip on first request, remembering the result under a made flag. Slot 0 of both vectors is a
 * placeholder, so id 0 can mean none. Threads do just the costly part, drawing pictures or
 * computing samples, while the calls that create textures and clips stay on the calling thread. A
 * sound made ahead travels from the worker to clip() through a future stored in its entry.
 */
#include "engine/core/assets/asset_registry.h"

#include "engine/portable/threads.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <utility>

namespace bt::engine {

AssetRegistry::~AssetRegistry() {
    // The worker calls speaker_ through this, so it must end before the members go; destroying a
    // thread that is still joinable would also terminate the program.
    if (maker_.joinable()) maker_.join();
}

Sprite AssetRegistry::addSprite(std::string name, std::function<content::Picture()> draw) {
    sprites_.push_back({std::move(name), std::move(draw), 0, false});
    return {static_cast<std::uint32_t>(sprites_.size() - 1)};
}

std::string AssetRegistry::spriteName(Sprite sprite) const {
    return sprite.id > 0 && sprite.id < sprites_.size() ? sprites_[sprite.id].name : std::string();
}

content::SoundClip AssetRegistry::addSound(std::string name, Speaker::Synth synth) {
    sounds_.push_back({std::move(name), std::move(synth), 0, false, {}});
    return {static_cast<std::uint32_t>(sounds_.size() - 1)};
}

std::uint32_t AssetRegistry::texture(Sprite sprite) {
    if (sprite.id == 0 || sprite.id >= sprites_.size()) return 0;
    SpriteEntry& e = sprites_[sprite.id];
    if (!e.made) {
        e.made = true;
        e.texture = screen_.makeTexture(e.draw);
    }
    return e.texture;
}

void AssetRegistry::makeTextures(const std::vector<Sprite>& sprites) {
    // Holds the ids worth drawing: with 5 already made, {3, 3, 0, 5} gives {3}. Dropping
    // duplicates keeps two threads from drawing the same sprite.
    std::vector<std::size_t> fresh;
    for (Sprite sprite : sprites)
        if (sprite.id > 0 && sprite.id < sprites_.size() && !sprites_[sprite.id].made &&
            std::find(fresh.begin(), fresh.end(), sprite.id) == fresh.end())
            fresh.push_back(sprite.id);
    std::vector<content::Picture> pictures(fresh.size());
    std::vector<std::exception_ptr> failures(fresh.size());
    std::atomic<std::size_t> next{0};
    auto drawSome = [&] {
        // The atomic counter gives each index to one thread, so the slots of pictures and failures
        // need no lock.
        for (std::size_t k = next++; k < fresh.size(); k = next++) {
            try {
                pictures[k] = sprites_[fresh[k]].draw();
            } catch (...) {
                // An exception leaving a helper's function would terminate the program, so it is
                // kept for the calling thread.
                failures[k] = std::current_exception();
            }
        }
    };
    std::vector<std::thread> helpers;
#if BT_HAS_THREADS
    // hardware_concurrency() may return 0, hence the floor of 1. With 3 pictures and 8 cores, 2
    // helpers start and this thread is the third.
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    try {
        while (helpers.size() + 1 < std::min(fresh.size(), cores)) helpers.emplace_back(drawSome);
    } catch (const std::system_error&) {
        // Fewer helpers than wished for: this thread draws the rest.
    }
#endif
    drawSome();
    // The helpers work on this function's locals, so they are joined before the results are read
    // or an exception can leave.
    for (std::thread& t : helpers) t.join();
    for (std::size_t k = 0; k < fresh.size(); ++k) {
        // Sprites before the failed one keep their textures; it and those after it stay unmade and
        // can be tried again.
        if (failures[k]) std::rethrow_exception(failures[k]);
        SpriteEntry& e = sprites_[fresh[k]];
        e.made = true;
        e.texture = screen_.makeTexture([&picture = pictures[k]] { return std::move(picture); });
    }
}

std::uint32_t AssetRegistry::clip(content::SoundClip clip) {
    if (clip.id == 0 || clip.id >= sounds_.size()) return 0;
    SoundEntry& s = sounds_[clip.id];
    if (!s.made) {
        s.made = true;
        // get() waits for the worker if needed, rethrows what synth threw there, and leaves the
        // future invalid.
        s.clip = speaker_.addClip(s.ahead.valid() ? s.ahead.get() : speaker_.prepareClip(s.synth));
    }
    return s.clip;
}

void AssetRegistry::makeSoundsAhead() {
#if BT_HAS_THREADS
    if (maker_.joinable()) return;
    // The worker holds copies, so sounds registered later cannot move what it reads.
    struct Job {
        Speaker::Synth synth;
        std::promise<std::vector<float>> samples;
    };
    std::vector<Job> jobs;
    std::vector<std::pair<std::size_t, std::future<std::vector<float>>>> results;
    for (std::size_t k = 1; k < sounds_.size(); ++k) {
        if (sounds_[k].made) continue;
        jobs.push_back({sounds_[k].synth, {}});
        // The future is tied to the promise's shared state, so it survives the promise moving when
        // jobs grows or goes to the thread.
        results.emplace_back(k, jobs.back().samples.get_future());
    }
    if (jobs.empty()) return;
    try {
        maker_ = std::thread([this, jobs = std::move(jobs)]() mutable {
            for (Job& job : jobs) {
                try {
                    job.samples.set_value(speaker_.prepareClip(job.synth));
                } catch (...) {
                    job.samples.set_exception(std::current_exception());
                }
            }
        });
    } catch (const std::system_error&) {
        makeSoundsLate();  // no thread to be had
        return;
    }
    // Handed over after the thread has started: had it failed, these futures would have no maker,
    // and clip() must find none and prepare the samples itself.
    for (auto& [k, samples] : results) sounds_[k].ahead = std::move(samples);
#else
    makeSoundsLate();
#endif
}

}  // namespace bt::engine

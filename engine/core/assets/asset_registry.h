#pragma once
// The assets registered once at start-up: sprites and sound clips by name, each with the
// function that makes it, and the languages' text tables. A sprite becomes a texture, and a clip samples, the first time
// it is shown or heard; a screen or speaker that shows or plays nothing never makes one.
// Sounds can be made ahead on a worker thread while the window comes up, and the pictures
// a frame first shows are drawn side by side.
#include "engine/core/devices/backends.h"
#include "engine/core/assets/text_tables.h"
#include "platform/content.h"

#include <cstdint>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace bt::engine {

class AssetRegistry {
public:
    // Both must outlive the registry.
    AssetRegistry(Screen& screen, Speaker& speaker) : screen_(screen), speaker_(speaker) {}
    ~AssetRegistry();
    AssetRegistry(const AssetRegistry&) = delete;
    AssetRegistry& operator=(const AssetRegistry&) = delete;

    Sprite addSprite(std::string name, std::function<content::Picture()> draw);
    std::string spriteName(Sprite sprite) const;  // "" for none or an unknown sprite
    content::SoundClip addSound(std::string name, Speaker::Synth synth);
    std::uint32_t texture(Sprite sprite);         // 0 for none, unknown, or nothing shown
    // Makes the textures of sprites not made yet, their pictures drawn side by side on
    // worker threads and uploaded here; texture() then finds them made.
    void makeTextures(const std::vector<Sprite>& sprites);
    std::uint32_t clip(content::SoundClip clip);  // 0 for none, unknown, or nothing heard

    // Starts making the samples of every sound registered so far, in order, on one worker
    // thread; clip() then takes them, waiting only for a sound still being made. Once per
    // registry; without threads (or none to be had) it makes sounds late instead.
    void makeSoundsAhead();
    // From now on a sound not made yet is made late: its sources hold its first play until a
    // frame has been drawn, so a scene's first frame never waits on the making of its music.
    void makeSoundsLate() { late_ = true; }
    // Whether playing the clip now should wait for the frame to be drawn.
    bool madeLate(content::SoundClip clip) const {
        return late_ && clip.id > 0 && clip.id < sounds_.size() && !sounds_[clip.id].made;
    }

    TextTables& texts() { return texts_; }

private:
    struct SpriteEntry { std::string name; std::function<content::Picture()> draw; std::uint32_t texture = 0; bool made = false; };
    struct SoundEntry {
        std::string name;
        Speaker::Synth synth;
        std::uint32_t clip = 0;
        bool made = false;
        std::future<std::vector<float>> ahead;  // valid while made ahead and not yet taken
    };
    Screen& screen_;
    Speaker& speaker_;
    std::vector<SpriteEntry> sprites_{1};  // id 0 is none
    std::vector<SoundEntry> sounds_{1};
    std::thread maker_;
    bool late_ = false;
    TextTables texts_;
};

}  // namespace bt::engine

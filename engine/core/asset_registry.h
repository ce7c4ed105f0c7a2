#pragma once
// The assets registered once at start-up: sprites and sound clips by name, each with the
// function that makes it. A sprite becomes a texture, and a clip samples, the first time
// it is shown or heard; a screen or speaker that shows or plays nothing never makes one.
#include "engine/core/backends.h"
#include "platform/content.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace bt::engine {

class AssetRegistry {
public:
    // Both must outlive the registry.
    AssetRegistry(Screen& screen, Speaker& speaker) : screen_(screen), speaker_(speaker) {}

    Sprite addSprite(std::string name, std::function<content::Picture()> draw);
    std::string spriteName(Sprite sprite) const;  // "" for none or an unknown sprite
    content::SoundClip addSound(std::string name, Speaker::Synth synth);
    std::uint32_t texture(Sprite sprite);         // 0 for none, unknown, or nothing shown
    std::uint32_t clip(content::SoundClip clip);  // 0 for none, unknown, or nothing heard

private:
    struct SpriteEntry { std::string name; std::function<content::Picture()> draw; std::uint32_t texture = 0; bool made = false; };
    struct SoundEntry { std::string name; Speaker::Synth synth; std::uint32_t clip = 0; bool made = false; };
    Screen& screen_;
    Speaker& speaker_;
    std::vector<SpriteEntry> sprites_{1};  // id 0 is none
    std::vector<SoundEntry> sounds_{1};
};

}  // namespace bt::engine

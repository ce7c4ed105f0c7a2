/*
 * Keeps each sprite and sound as a maker function until it is first asked for, then remembers the
 * resulting handle. Ids are positions in the two lists, which only grow, so an id stays valid for
 * the registry's life.
 */
#include "engine/core/asset_registry.h"

namespace bt::engine {

Sprite AssetRegistry::addSprite(std::string name, std::function<content::Picture()> draw) {
    sprites_.push_back({std::move(name), std::move(draw), 0, false});
    // Slot 0 is taken from the start, so the first sprite added gets id 1.
    return {static_cast<std::uint32_t>(sprites_.size() - 1)};
}

std::string AssetRegistry::spriteName(Sprite sprite) const {
    return sprite.id > 0 && sprite.id < sprites_.size() ? sprites_[sprite.id].name : std::string();
}

content::SoundClip AssetRegistry::addSound(std::string name, Speaker::Synth synth) {
    sounds_.push_back({std::move(name), std::move(synth), 0, false});
    return {static_cast<std::uint32_t>(sounds_.size() - 1)};
}

std::uint32_t AssetRegistry::texture(Sprite sprite) {
    if (sprite.id == 0 || sprite.id >= sprites_.size()) return 0;
    SpriteEntry& e = sprites_[sprite.id];
    if (!e.made) {
        // Set whatever the maker returns, so a result of 0 is remembered and not tried again at
        // every draw.
        e.made = true;
        e.texture = screen_.makeTexture(e.draw);
    }
    return e.texture;
}

std::uint32_t AssetRegistry::clip(content::SoundClip clip) {
    if (clip.id == 0 || clip.id >= sounds_.size()) return 0;
    SoundEntry& s = sounds_[clip.id];
    if (!s.made) {
        s.made = true;
        s.clip = speaker_.makeClip(s.synth);
    }
    return s.clip;
}

}  // namespace bt::engine

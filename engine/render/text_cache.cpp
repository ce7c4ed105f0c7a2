/*
 * Maps text, size and alignment to a texture, stamping entries with the frame of their last use.
 * Textures are never freed here, only handed back to the caller.
 */
#include "engine/render/text_cache.h"

namespace bt::render {

const TextCache::Entry* TextCache::find(const std::string& text, float pixels, Align align) {
    auto it = slots_.find(Key{text, pixels, align});
    if (it == slots_.end()) return nullptr;
    it->second.lastUsed = frame_;
    return &it->second.entry;
}

void TextCache::insert(const std::string& text, float pixels, Align align, Entry entry) {
    slots_[Key{text, pixels, align}] = Slot{entry, frame_};
}

std::vector<TextureId> TextCache::endFrame() {
    std::vector<TextureId> stale;
    for (auto it = slots_.begin(); it != slots_.end();) {
        // With keepFrames at 60, an entry last used in frame 10 survives the end of frame 69 and
        // goes at the end of frame 70.
        if (frame_ - it->second.lastUsed >= keepFrames) {
            stale.push_back(it->second.entry.texture);
            it = slots_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
    return stale;
}

std::vector<TextureId> TextCache::clear() {
    std::vector<TextureId> all;
    for (const auto& [key, slot] : slots_) all.push_back(slot.entry.texture);
    slots_.clear();
    return all;
}

}  // namespace bt::render

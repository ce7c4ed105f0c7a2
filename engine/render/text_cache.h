#pragma once
// Text pictures already on the graphics card, kept while they are being drawn.
#include "engine/render/frame.h"

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace bt::render {

class TextCache {
public:
    struct Entry {
        TextureId texture = 0;
        int width = 0, height = 0;
    };

    // The entry for this text, marked as used in the current frame; null when absent.
    const Entry* find(const std::string& text, float pixels, Align align);
    void insert(const std::string& text, float pixels, Align align, Entry entry);

    // Ends a frame; returns the textures of entries not drawn for keepFrames frames,
    // which the caller releases.
    std::vector<TextureId> endFrame();

    // Empties the cache, returning every texture it held.
    std::vector<TextureId> clear();

    static constexpr std::uint64_t keepFrames = 60;

private:
    using Key = std::tuple<std::string, float, Align>;
    struct Slot {
        Entry entry;
        std::uint64_t lastUsed = 0;
    };
    std::map<Key, Slot> slots_;
    std::uint64_t frame_ = 0;
};

}  // namespace bt::render

#pragma once
// A picture over the whole screen whose opacity moves at a fixed rate. A scene that
// carries it opens fully covered and is revealed.
#include "platform/behaviour.h"
#include "platform/rendering.h"

#include <cstdint>

namespace bt {

class Fading : public Behaviour {
public:
    Sprite fadeOutTexture;
    float fadeSpeed = 0.8f;  // opacity per second

    void onDraw() override;
    void onSceneLoaded() override;

    // +1 covers the screen, -1 reveals it, each from the current opacity; returns the
    // rate, so a full fade takes 1 / result seconds.
    float BeginFade(std::int32_t direction);

private:
    std::int32_t drawDepth = -1000;  // lower orders draw over higher ones: over everything
    float alpha = 1;
    std::int32_t fadeDir = -1;
};

}  // namespace bt

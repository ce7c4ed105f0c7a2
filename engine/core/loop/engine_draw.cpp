// Drawing: every active object's draw steps run, then the frame is built and shown.
#include "engine/core/world/behaviour_loop.h"
#include "engine/core/loop/engine.h"

namespace bt::engine {

void Engine::draw() {
    frames_.clearScreenDraws();
    frames_.keyHints = input_.keyboardUsed();
    std::vector<ObjectRef> all = world_.order();
    for (ObjectRef r : all) {
        if (!world_.activeInScene(r)) continue;
        eachBehaviour(world_, r, [this](Behaviour& b) {
            frames_.startDrawStep();
            b.onDraw();
        });
    }
    if (screen_.present([this](render::Frame& frame) { frames_.build(frame); }) && onDrawn) onDrawn();
    sounds_.drawn();
}

void Engine::drawAgain() { screen_.presentAgain(); }

}  // namespace bt::engine

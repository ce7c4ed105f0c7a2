// Scenes as the game sees them: loads by index or name, at once or in the background.
#include "engine/core/running_engine.h"
#include "engine/core/scene_load.h"
#include "platform/scenes.h"

namespace bt {

using engine::runningEngine;

void loadScene(int index) { if (runningEngine()) runningEngine()->scenes().requestLoad(index); }

void loadScene(std::string_view name) {
    engine::Engine* e = runningEngine();
    if (!e) return;
    int index = e->scenes().index(name);
    if (index < 0) e->services().log("no scene named \"" + std::string(name) + "\"");
    else e->scenes().requestLoad(index);
}

int currentSceneIndex() { return runningEngine() ? runningEngine()->scenes().current() : -1; }

std::shared_ptr<SceneLoad> loadSceneInBackground(int index) {
    if (!runningEngine()) return std::make_shared<engine::SceneLoadJob>(-1);
    return runningEngine()->scenes().requestBackgroundLoad(index);
}

}  // namespace bt

// Scenes as the game sees them: loads by index or name, at once or in the background.
#include "engine/core/context.h"
#include "engine/core/scene_list.h"
#include "engine/core/scene_load.h"
#include "platform/scenes.h"

namespace bt {

using engine::here;

void loadScene(int index) { if (here().scenes) here().scenes->requestLoad(index); }

void loadScene(std::string_view name) {
    const engine::Context& c = here();
    if (!c.scenes) return;
    int index = c.scenes->index(name);
    if (index < 0) c.log("no scene named \"" + std::string(name) + "\"");
    else c.scenes->requestLoad(index);
}

int currentSceneIndex() { return here().scenes ? here().scenes->current() : -1; }

std::shared_ptr<SceneLoad> loadSceneInBackground(int index) {
    if (!here().scenes) return std::make_shared<engine::SceneLoadJob>(-1);
    return here().scenes->requestBackgroundLoad(index);
}

}  // namespace bt

/*
 * Load requests only record what is wanted. A direct request and a finished background job both
 * end in pending_, which due hands over once, and entered then records the scene that took over.
 * The free functions reach the list through the current context and load or register nothing when
 * it has none.
 */
#include "engine/core/scene_list/scene_list.h"

#include "engine/core/context/context.h"
#include "engine/core/scene_list/scene_load.h"
#include "engine/core/services/trace_log.h"
#include "platform/content.h"
#include "platform/scenes.h"

namespace bt::engine {

void SceneList::add(std::string name, std::function<void()> build) { scenes_.push_back({std::move(name), std::move(build)}); }

int SceneList::index(std::string_view name) const {
    // With two scenes of the same name, the one registered first is found.
    for (std::size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == name) return static_cast<int>(i);
    return -1;
}

bool SceneList::exists(int index) const {
    if (index >= 0 && index < count()) return true;
    log_.log("scene " + std::to_string(index) + " does not exist");
    return false;
}

void SceneList::requestLoad(int index) {
    // A later request replaces an earlier one: 2 then 3 before the next due gives 3.
    if (exists(index)) pending_ = index;
}

std::shared_ptr<SceneLoadJob> SceneList::requestBackgroundLoad(int index) {
    if (!exists(index)) return std::make_shared<SceneLoadJob>(-1);
    // A job still going is replaced; its holder keeps the object, but due no longer advances it.
    background_ = std::make_shared<SceneLoadJob>(index);
    return background_;
}

std::optional<int> SceneList::due(float seconds) {
    if (background_) {
        background_->advance(seconds);
        // A direct request goes first: with pending_ at 1 and a finished job for 3, due returns 1,
        // and entered then drops the job.
        if (background_->isDone() && background_->activationAllowed() && !pending_) pending_ = background_->index();
    }
    std::optional<int> next = pending_;
    pending_.reset();
    return next;
}

void SceneList::entered(int index) {
    background_.reset();
    current_ = index;
    ++serial_;
}

}  // namespace bt::engine

// Scenes as the game sees them (platform/scenes.h): loads by index or name, at once or in
// the background.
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

// A scene's builder, registered as content (platform/content.h).
namespace bt::content {

void registerScene(std::string name, std::function<void()> build) {
    if (engine::here().scenes) engine::here().scenes->add(std::move(name), std::move(build));
}

}  // namespace bt::content

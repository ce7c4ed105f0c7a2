#pragma once
// The scene list. A load replaces the current scene at the end of the frame.
#include <memory>
#include <string_view>

namespace bt {

void loadScene(int index);             // unknown index: a log line, nothing else
void loadScene(std::string_view name);  // by the scene's name; unknown name: a log line, nothing else
int currentSceneIndex();

// An asynchronous load: progress 0..1; with activation allowed the new scene replaces
// the current one as soon as the load completes.
class SceneLoad {
public:
    virtual ~SceneLoad() = default;
    virtual float progress() const = 0;
    virtual bool isDone() const = 0;
    virtual void allowActivation(bool allow) = 0;
};
std::shared_ptr<SceneLoad> loadSceneInBackground(int index);

}  // namespace bt

#pragma once
// An asynchronous scene load: the scene is built when it activates; until then the load
// makes progress over a short, fixed stretch of game time so a loading bar can show it.
#include "platform/scenes.h"

#include <algorithm>

namespace bt::engine {

class SceneLoadJob : public SceneLoad {
public:
    explicit SceneLoadJob(int index) : index_(index) {}
    float progress() const override { return progress_; }
    bool isDone() const override { return progress_ >= 1.f; }
    void allowActivation(bool allow) override { allowed_ = allow; }
    bool activationAllowed() const { return allowed_; }
    int index() const { return index_; }
    void advance(float seconds) { progress_ = std::min(1.f, progress_ + seconds / loadSeconds); }

private:
    static constexpr float loadSeconds = 0.4f;  // long enough to see the bar, short enough not to wait on it
    int index_;
    float progress_ = 0;
    bool allowed_ = false;
};

}  // namespace bt::engine

#pragma once
// The test scene's own tools: pressing a block selects it, holding "Pusher" slides the
// selected block along its own x axis at 4 units per second, and a block that reaches
// the ground says so in the log.
#include "platform/behaviour.h"
#include "platform/log.h"
#include "platform/time.h"
#include "platform/transforms.h"

namespace bt::scenes {

struct TestBlock : Behaviour {
    inline static ObjectRef selected;
    void onPress() override { selected = self(); }
    void onContact(ObjectRef other) override {
        if (hasTag(other, "zemin")) logLine("landed " + objectName(self()));
    }
};

struct TestPusher : Behaviour {
    bool held = false;
    void onPress() override { held = true; }
    void onRelease() override { held = false; }
    void onFrame() override {
        if (held) moveAlongOwnAxes(TestBlock::selected, {4 * frameTime(), 0, 0});
    }
};

}  // namespace bt::scenes

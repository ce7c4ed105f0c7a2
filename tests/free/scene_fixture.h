#pragma once
// The engine with the game's languages, pictures and sounds and its shipped settings, for scenes
// built by the test; player input is pushed in without a frame of its own.
#include "scenes/assets/library.h"
#include "tests/support/engine_test.h"

#include <string>

namespace bt::testing {

class SceneTest : public EngineTest {
protected:
    SceneTest() : EngineTest(shippedConfig()) {}

    void SetUp() override {
        EngineTest::SetUp();
        scenes::registerLanguages(scenes::shippedLanguages());
        assets::registerLibrary(scenes::shippedLanguages());
    }

    void pressWidget(const std::string& name) { send(engine::InputEvent::Type::PressWidget, name); }
    void releaseWidget(const std::string& name) { send(engine::InputEvent::Type::ReleaseWidget, name); }
    void pressObject(const std::string& name) { send(engine::InputEvent::Type::PressObject, name); }
    void releaseObject(const std::string& name) { send(engine::InputEvent::Type::ReleaseObject, name); }

    engine::Object* object(ObjectRef ref) { return engine().world().get(ref); }
};

}  // namespace bt::testing

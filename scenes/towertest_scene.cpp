// "towertest": the classic tower alone on its table, for proving that the world holds
// a tower still and lets a pushed block out cleanly.
#include "scenes/scene_list.h"
#include "scenes/assets/library.h"
#include "scenes/tower_layout.h"
#include "scenes/towertest_pusher.h"
#include "scenes/widget_kit.h"

#include "platform/transforms.h"

namespace bt::scenes {

using namespace content;

void buildTowerTest() {
    buildGround("zemin", "zemin");
    buildTable("masa", "masa", {0, 1, 0});
    buildTower({18, {0, 1, 0}, 0}, [](int k) { return k == 0 ? std::string("Cube") : "Cube " + std::to_string(k); },
               [](int, int, ObjectRef block) { addBehaviour<TestBlock>(block); });
    // The camera circles the tower slowly, so it can be seen from every side.
    ObjectRef rig = createObject("CameraRig");
    std::vector<Keyframe> turn;
    for (int k = 0; k <= 8; ++k) turn.push_back({7.5f * static_cast<float>(k), {}, {0, 45.f * static_cast<float>(k), 0}});
    addAnimator(rig, {{"orbit", turn, true}});
    ObjectRef camera = createObject("Main Camera", rig, {6.5f, 5.5f, -8.5f}, rotationLookingAlong({-6.5f, -2.3f, 8.5f}, {0, 1, 0}, {}));
    addCamera(camera, 55);
    setLightDirection({-0.55f, -0.8f, 0.45f});

    textWidget("BildirimText", {}, placed({0.5f, 0}, {0, 24}, {700, 70}), "Sıra Bilgisayarda", 44, colours::white);

    ObjectRef pusher = imageButton("Pusher", {}, placed({1, 1}, {-24, -24}, {120, 120}), assets::library().arrowRight);
    addHoldKey(pusher, "right", "→ push the pressed block");
    addBehaviour<TestPusher>(pusher);
}

}  // namespace bt::scenes

/*
 * Lays out the tower floor by floor from the foot up and makes the fixed ground and table beneath
 * it. Each block gets its pose, mesh and body and is set at rest before the caller's callback sees
 * it, so behaviours are attached to a finished block. Nothing is kept here between calls.
 */
#include "scenes/tower_layout.h"

#include "game/tower_floors.h"
#include "platform/transforms.h"

namespace bt::scenes {

using namespace content;

namespace {
constexpr Colour tableColour{0.62f, 0.42f, 0.28f, 1};
constexpr float tableHeight = 1.0f;
constexpr float tableSide = 2.6f;  // a little wider than the tower, so pushed blocks fall past it
}  // namespace

void buildTower(const TowerShape& shape, const std::function<std::string(int)>& name,
                const std::function<void(int, int, ObjectRef)>& each) {
    Quat turn = quatFromEuler({0, shape.yawDegrees, 0});
    for (int floor = 0; floor < shape.floors; ++floor) {
        bool across = floor % 2 == 1;
        Quat rot = quatMultiply(turn, quatFromEuler({0, across ? 90.f : 0.f, 0}));
        for (int i = 0; i < blocksPerFloor; ++i) {
            int k = floor * blocksPerFloor + i;
            float side = static_cast<float>(i - 1) * blockSpacing;
            // The offset is in the tower's frame, so only the tower's turn is applied to it, not
            // the floor's quarter turn. Odd floors lie along z and so spread along x.
            Vec3 offset = across ? Vec3{side, 0, 0} : Vec3{0, 0, side};
            // The half puts the centre mid-block: floor 2 sits 0.3 * 2.5 = 0.75 above the base.
            Vec3 p = shape.base + rotateVector(turn, offset) + Vec3{0, blockSize.y * (static_cast<float>(floor) + 0.5f), 0};
            ObjectRef block = createObject(name(k), {}, p, rot);
            setLocalScale(block, blockSize);
            addMesh(block, Shape::Box, colours::white, true);
            addBody(block, Body::Dynamic, 1.f);
            startAtRest(block);
            each(k, floor, block);
        }
    }
}

ObjectRef buildGround(std::string_view name, std::string_view tag) {
    // One unit thick and centred at -0.5, so the walking surface is y = 0.
    ObjectRef ground = createObject(name, {}, {0, -0.5f, 0});
    setLocalScale(ground, {80, 1, 80});
    addMesh(ground, Shape::Box, {0.42f, 0.55f, 0.36f, 1});
    addBody(ground, Body::Static);
    setObjectTag(ground, tag);
    return ground;
}

ObjectRef buildTable(std::string_view name, std::string_view tag, Vec3 topCentre) {
    // Lowered by half its height so the top face meets the tower's foot.
    ObjectRef table = createObject(name, {}, topCentre - Vec3{0, tableHeight / 2, 0});
    setLocalScale(table, {tableSide, tableHeight, tableSide});
    addMesh(table, Shape::Box, tableColour, true);
    addBody(table, Body::Static);
    setObjectTag(table, tag);
    return table;
}

}  // namespace bt::scenes

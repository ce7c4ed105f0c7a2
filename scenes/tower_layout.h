#pragma once
// The wooden tower shared by the tower scenes: floors of three blocks, each floor turned
// a quarter turn from the one below, every block's own x axis along its length so that
// pushes along x slide it out lengthwise.
#include "platform/content.h"

#include <functional>
#include <string>

namespace bt::scenes {

struct TowerShape {
    int floors = 18;
    Vec3 base;              // centre of the tower's foot, on top of the table
    float yawDegrees = 0;   // the whole tower's turn
};

inline constexpr Vec3 blockSize{1.83f, 0.3f, 0.6f};
inline constexpr float blockSpacing = 0.61f;

// Makes the blocks bottom floor first; block k (0-based) is named name(k) and handed to
// each(k, floor, object) so the scene can attach its behaviours.
void buildTower(const TowerShape& shape, const std::function<std::string(int)>& name,
                const std::function<void(int, int, ObjectRef)>& each);

// The ground (tagged and named as given) and a pedestal table under the tower.
ObjectRef buildGround(std::string_view name, std::string_view tag);
ObjectRef buildTable(std::string_view name, std::string_view tag, Vec3 topCentre);

}  // namespace bt::scenes

#pragma once
// The 54-block tower of the tower scenes, standing on a table above the ground, for
// physics tests and benchmarks. Every block's own x axis runs along its length.
#include "engine/physics/physics_world.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace bt::phys::tower {

inline constexpr int floors = 18;
inline constexpr int blocksPerFloor = 3;
inline constexpr glm::vec3 blockHalfExtents{0.915f, 0.15f, 0.3f};
inline constexpr float blockSpacing = 0.61f;
inline constexpr float tableTop = 1.f;
inline constexpr glm::vec3 tableHalfExtents{1.2f, 0.5f, 1.2f};
inline constexpr glm::vec3 groundHalfExtents{30.f, 0.5f, 30.f};
inline constexpr std::uint64_t tableUser = 1000;
inline constexpr std::uint64_t groundUser = 1001;
inline constexpr float frame = 1.f / 60.f;

// Blocks are numbered floor by floor from the bottom, 0 to 53; a block's user value is its
// number + 1.
inline std::uint64_t blockUser(int block) { return static_cast<std::uint64_t>(block) + 1; }
inline int blockIndex(int floor, int slot) { return floor * blocksPerFloor + slot; }

struct Tower {
    BodyId table = 0;
    BodyId ground = 0;
    std::vector<BodyId> blocks;
    std::vector<Pose> start;

    // Largest distance of any block (but skip) from where it started.
    float largestDrift(const PhysicsWorld& world, int skip = -1) const {
        float largest = 0.f;
        for (int i = 0; i < static_cast<int>(blocks.size()); ++i) {
            if (i == skip) continue;
            largest = std::max(largest, glm::length(world.pose(blocks[i]).position - start[i].position));
        }
        return largest;
    }
};

inline glm::quat floorRotation(int floor) {
    return floor % 2 == 0 ? glm::quat(1, 0, 0, 0)
                          : glm::angleAxis(glm::half_pi<float>(), glm::vec3(0.f, 1.f, 0.f));
}

// asleep: the blocks are built at rest, as the game's scenes build them.
inline Tower build(PhysicsWorld& world, bool asleep = false) {
    Tower tower;
    tower.ground = world.add({.kind = BodyKind::Static,
                              .halfExtents = groundHalfExtents,
                              .position = {0.f, -groundHalfExtents.y, 0.f},
                              .user = groundUser});
    tower.table = world.add({.kind = BodyKind::Static,
                             .halfExtents = tableHalfExtents,
                             .position = {0.f, tableTop - tableHalfExtents.y, 0.f},
                             .user = tableUser});
    for (int floor = 0; floor < floors; ++floor) {
        const glm::quat rotation = floorRotation(floor);
        // Blocks of a floor lie side by side across their length, along their own z.
        const glm::vec3 across = rotation * glm::vec3(0.f, 0.f, 1.f);
        const float height = tableTop + blockHalfExtents.y + 2.f * blockHalfExtents.y * floor;
        for (int slot = 0; slot < blocksPerFloor; ++slot) {
            const glm::vec3 position =
                glm::vec3(0.f, height, 0.f) + across * (blockSpacing * static_cast<float>(slot - 1));
            const int block = blockIndex(floor, slot);
            tower.blocks.push_back(world.add({.kind = BodyKind::Dynamic,
                                              .halfExtents = blockHalfExtents,
                                              .position = position,
                                              .rotation = rotation,
                                              .user = blockUser(block),
                                              .asleep = asleep}));
            tower.start.push_back({position, rotation});
        }
    }
    return tower;
}

// Steps whole frames until the tower sleeps or the time runs out; true when it sleeps.
inline bool settle(PhysicsWorld& world, float seconds = 10.f) {
    for (int i = 0; i < static_cast<int>(seconds / frame); ++i) {
        world.step(frame);
        if (world.allAsleep()) return true;
    }
    return false;
}

}  // namespace bt::phys::tower

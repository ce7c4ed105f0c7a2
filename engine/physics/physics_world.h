#pragma once
// The rigid-body world: boxes identified by number, each carrying a 64-bit user value
// that comes back in events and queries. Units are world units (y up), seconds and
// mass units; rotations are unit quaternions.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace bt::phys {

using BodyId = std::uint32_t;  // 0 = none; ids are never reused by a world

enum class BodyKind {
    Dynamic,  // moved by gravity, contacts, pushes and impulses
    Static,   // never moves by itself
    Trigger,  // no contact response; reports bodies entering it
};

struct BodyDesc {
    BodyKind kind = BodyKind::Dynamic;
    glm::vec3 halfExtents{0.5f};       // box collider from a mesh's bounds (already scaled)
    glm::vec3 position{0.f};           // world position of the box centre
    glm::quat rotation{1, 0, 0, 0};    // world rotation
    float mass = 1.f;                  // dynamic only
    std::uint64_t user = 0;            // returned in events and queries
    bool asleep = false;               // dynamic only: built at rest, asleep until touched
};

struct Pose {
    glm::vec3 position{0.f};
    glm::quat rotation{1, 0, 0, 0};
};

struct ContactBegin {
    std::uint64_t a, b;  // user values; a belongs to the body added first
};

struct TriggerEntry {
    std::uint64_t trigger, other;
};

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(PhysicsWorld&&) noexcept;
    PhysicsWorld& operator=(PhysicsWorld&&) noexcept;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // A new body, in the world and enabled. Unusable values are made safe: extents are
    // at least 0.01 (NaN counts as that), a non-finite position becomes the origin, a
    // degenerate rotation becomes none, a dynamic body without positive mass weighs 1.
    BodyId add(const BodyDesc& desc);
    // Takes the body out for good and wakes the dynamic bodies touching it.
    // No-op for 0 or an unknown id.
    void remove(BodyId id);
    // A disabled body is out of the world: no contacts, events, queries or pushes; it
    // keeps its pose and is put back where it was. Disabling wakes what touched it, and
    // pairs it was part of begin afresh once it is back. No-op for 0/unknown.
    void setEnabled(BodyId id, bool enabled);

    bool isDynamic(BodyId id) const;  // false for 0/unknown
    // The body's world pose; origin and no rotation for 0/unknown.
    Pose pose(BodyId id) const;
    // Direct placement that wakes the body and the dynamic bodies touching it. Keeps the
    // body's velocity and drops a push queued before it (the placement holds it already).
    // Ignored for 0/unknown and for a non-finite pose.
    void setPose(BodyId id, const Pose& pose);
    // A push by worldDelta, spread evenly over the internal steps of the next step() that
    // makes any (carried over while a call makes none). Pushes add up. Ignored for
    // 0/unknown, disabled bodies and non-finite deltas.
    void queueMove(BodyId id, glm::vec3 worldDelta);

    // Advances by frameSeconds in fixed internal steps (at most a capped number per call;
    // time beyond that is dropped), then holds the events of the whole call. A world that
    // rests, with nothing added, placed, pushed or thrown since the last step, is left
    // as it is. A non-positive or non-finite frame steps nothing.
    void step(float frameSeconds);
    // Pairs that began touching during the last step(), once per pair, in id order per
    // internal step. A pair begins again only after being apart for 16 internal steps.
    const std::vector<ContactBegin>& contactsBegun() const;
    // Bodies that entered a trigger during the last step(), once per entry.
    const std::vector<TriggerEntry>& triggerEntries() const;
    // User values of the dynamic bodies that moved or may have moved in the last step(),
    // in id order: their poses need copying back.
    std::vector<std::uint64_t> awakeBodies() const;
    // Internal steps the last step() made (0 when it was left resting or had too little time).
    int lastInternalSteps() const;

    // User values of every enabled collider (of any kind) touching the sphere, one entry
    // per collider, in id order. Nothing for a negative or non-finite radius.
    std::vector<std::uint64_t> bodiesInSphere(glm::vec3 centre, float radius) const;
    // An instantaneous impulse on a dynamic body, away from centre - (0, upward, 0), of
    // strength * (1 - distance / radius) by the distance between the body's centre and
    // centre; nothing at or beyond radius. Wakes the body. No-op for anything but an
    // enabled dynamic body.
    void explosionImpulse(BodyId id, float strength, glm::vec3 centre, float radius, float upward);
    // User value of the nearest collider hit on the segment, 0 for none; triggers are
    // not hit.
    std::uint64_t raycast(glm::vec3 from, glm::vec3 to) const;
    // True when every enabled dynamic body sleeps (also when there are none).
    bool allAsleep() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace bt::phys

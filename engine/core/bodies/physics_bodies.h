#pragma once
// The scene's physics world and the bodies that follow its objects: a body is in the
// world while its object is active and not being removed, poses come back to the
// objects after each step, and contacts reach behaviours after the step, never during it.
#include "engine/core/world/world.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace bt::phys { class PhysicsWorld; }

namespace bt::engine {

class PhysicsBodies {
public:
    explicit PhysicsBodies(World& world);  // the world must outlive the bodies
    ~PhysicsBodies();
    PhysicsBodies(const PhysicsBodies&) = delete;
    PhysicsBodies& operator=(const PhysicsBodies&) = delete;

    // A new, empty physics world for a new scene.
    void reset();
    // The object's body, and those under it, enter or leave the world as their objects' state says.
    void refresh(ObjectRef ref);
    void leave(ObjectRef ref);
    // After a direct placement: the bodies of the object and those under it take its pose.
    void syncFromObject(ObjectRef ref);
    // A dynamic body is moved by worldDelta in the next step, so neighbours answer through
    // contacts; any other takes its object's pose at once.
    void push(ObjectRef ref, glm::vec3 worldDelta);
    // One frame of physics: fixed steps covering seconds, then poses back to the objects,
    // then contact and trigger events to the behaviours.
    void step(float seconds);
    double lastStepSeconds() const { return stepSeconds_; }  // wall time of the last step, contacts aside

    ObjectRef firstHit(glm::vec3 from, glm::vec3 to) const;  // none when the ray meets nothing
    std::vector<ObjectRef> inSphere(glm::vec3 centre, float radius) const;
    void explode(ObjectRef ref, float strength, glm::vec3 centre, float radius, float upward);

private:
    ObjectRef objectOf(std::uint64_t user) const;  // none when its object is gone
    void enter(ObjectRef ref);
    void deliverContacts();

    World& world_;
    std::unique_ptr<phys::PhysicsWorld> physics_;
    double stepSeconds_ = 0;
};

}  // namespace bt::engine

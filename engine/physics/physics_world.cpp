#include "engine/physics/physics_world.h"

#include "engine/physics/physics_tuning.h"
#include "engine/physics/radial_impulse.h"
#include "engine/physics/sphere_box_overlap.h"
#include "engine/physics/still_box_pair.h"
#include "engine/physics/touch_tracker.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace bt::phys {

namespace {

// Triggers look only at dynamic bodies; rays look at everything but triggers.
constexpr int dynamicGroup = btBroadphaseProxy::DefaultFilter;
constexpr int staticGroup = btBroadphaseProxy::StaticFilter;
constexpr int triggerGroup = btBroadphaseProxy::SensorTrigger;
constexpr int allGroups = btBroadphaseProxy::AllFilter;

bool finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Negative, tiny and non-finite extents all become the minimum, so a box is never flat or inside
// out.
float safeExtent(float e) {
    return std::isfinite(e) ? std::max(e, tuning::minHalfExtent) : tuning::minHalfExtent;
}

// A quaternion of almost no length cannot be normalised, so it stands for no turn.
glm::quat safeRotation(glm::quat q) {
    const float length = glm::length(q);
    if (!std::isfinite(length) || length < 1e-6f) return glm::quat(1, 0, 0, 0);
    return q / length;
}

btVector3 toBt(glm::vec3 v) { return btVector3(v.x, v.y, v.z); }
glm::vec3 toGlm(const btVector3& v) { return glm::vec3(v.x(), v.y(), v.z()); }
glm::quat toGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }

btTransform toBt(glm::vec3 position, glm::quat rotation) {
    // Bullet's constructor takes w last while glm's takes it first.
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), toBt(position));
}

// Bullet keeps points whose surfaces have come slightly apart, so having points is not yet
// touching. The distance is negative when boxes overlap: -0.002 and 0.001 count, 0.005 does not.
bool touches(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        if (manifold.getContactPoint(i).getDistance() <= tuning::touchDistance) return true;
    }
    return false;
}

}  // namespace

struct PhysicsWorld::Impl {
    struct Body {
        BodyId id = 0;
        BodyKind kind = BodyKind::Dynamic;
        std::uint64_t user = 0;
        glm::vec3 halfExtents{0.5f};
        glm::vec3 queuedMove{0.f};
        glm::vec3 moveEachStep{0.f};
        bool carried = false;  // the last internal step moved it by a push
        std::unique_ptr<btBoxShape> shape;
        std::unique_ptr<btDefaultMotionState> motion;
        std::unique_ptr<btCollisionObject> object;

        // Null for a trigger, whose ghost object is not a rigid body; detach() and place() choose
        // their branch by this.
        btRigidBody* rigid() const { return btRigidBody::upcast(object.get()); }
    };

    // From here to world, later members hold pointers to earlier ones, so this order must stay for
    // both construction and destruction.
    btDefaultCollisionConfiguration configuration{pooledConfiguration()};
    StillBoxPair::CreateFunc boxPairs;  // the dispatcher keeps a pointer to it: it must outlive it
    btCollisionDispatcher dispatcher{&configuration};
    btGhostPairCallback ghostPairs;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::map<BodyId, std::unique_ptr<Body>> bodies;
    BodyId nextId = 1;
    double unsteppedSeconds = 0;
    // Something was added, placed, pushed or thrown since the last internal step.
    bool changed = true;
    int lastSteps = 0;
    float secondsSincePush = tuning::tipWatchSeconds;
    // Dynamic bodies hold friction anchors, but not while a block starts to tip after a push.
    bool anchored = true;

    std::vector<Body*> moving;
    TouchTracker contacts{tuning::stepsApartBeforeEnd};
    TouchTracker triggerOverlaps{tuning::stepsApartBeforeEnd};
    std::vector<TouchTracker::Pair> touching, overlapping, began;
    btAlignedObjectArray<btPersistentManifold*> pairManifolds;
    // Ids of bodies found awake after each internal step of a run, with repeats until run() sorts
    // them out.
    std::vector<BodyId> awakeIds;

    std::vector<ContactBegin> contactsBegun;
    std::vector<TriggerEntry> triggerEntries;
    std::vector<std::uint64_t> awakeUsers;

    static btDefaultCollisionConstructionInfo pooledConfiguration() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = tuning::pooledPairs;
        info.m_defaultMaxCollisionAlgorithmPoolSize = tuning::pooledPairs;
        // Pool elements have one fixed size, which must be large enough to hold a StillBoxPair.
        info.m_customCollisionAlgorithmMaxElementSize = sizeof(StillBoxPair);
        return info;
    }

    Impl() {
        dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &boxPairs);
        // Without this callback Bullet does not fill the ghosts' lists of overlapping objects, and
        // no trigger would report an entry.
        broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&ghostPairs);
        world.setGravity(btVector3(0, tuning::gravity, 0));
        world.getSolverInfo().m_numIterations = tuning::solverIterations;
        // Bullet keeps these two process-wide.
        gDeactivationTime = tuning::secondsBeforeSleep;
        gDisableDeactivation = false;
        // The last argument puts the callback before (true) or after (false) the internal step.
        // Passing this as the world's user info is how the static callbacks get back to the Impl,
        // so it must not change address.
        world.setInternalTickCallback(&Impl::beforeInternalStep, this, true);
        world.setInternalTickCallback(&Impl::afterInternalStep, this, false);
    }

    ~Impl() {
        for (auto& entry : bodies) {
            detach(*entry.second);
        }
    }

    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    Body* find(BodyId id) const {
        auto it = bodies.find(id);
        return it == bodies.end() ? nullptr : it->second.get();
    }

    // Relies on add() having set the user pointer; a Body keeps its address for life because the
    // map owns it through a unique_ptr.
    static Body& bodyOf(const btCollisionObject* object) {
        return *static_cast<Body*>(object->getUserPointer());
    }

    void attach(Body& body) {
        switch (body.kind) {
        case BodyKind::Dynamic:
            world.addRigidBody(body.rigid(), dynamicGroup, allGroups);
            body.object->activate(true);
            break;
        case BodyKind::Static:
            // The mask leaves out the static group, so two static bodies never form a pair.
            world.addRigidBody(body.rigid(), staticGroup, allGroups ^ staticGroup);
            // Awake statics are tested against every sleeping block.
            body.object->setActivationState(ISLAND_SLEEPING);
            break;
        case BodyKind::Trigger:
            // Pairs a trigger with dynamic bodies only; statics and other triggers never appear in
            // its overlap list.
            world.addCollisionObject(body.object.get(), triggerGroup, dynamicGroup);
            break;
        }
    }

    void detach(Body& body) {
        if (btRigidBody* rigid = body.rigid()) {
            world.removeRigidBody(rigid);
        } else {
            world.removeCollisionObject(body.object.get());
        }
    }

    // Takes the body out of the world so that nothing is left resting on thin air.
    void leave(Body& body) {
        // Must run before detach(), which drops the contacts that show who rests on the body, and
        // while enabled is still true, since a disabled body wakes nobody.
        wakeTouching(body);
        detach(body);
        contacts.forget(body.id);
        triggerOverlaps.forget(body.id);
        body.queuedMove = glm::vec3(0.f);
    }

    // Sleeping bodies resting on this one would otherwise hang in the air once it moves.
    void wakeTouching(const Body& body) {
        if (body.kind == BodyKind::Trigger) return;
        const btCollisionObject* self = body.object.get();
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
            if (manifold->getNumContacts() == 0) continue;
            const btCollisionObject* other = manifold->getBody0() == self   ? manifold->getBody1()
                                             : manifold->getBody1() == self ? manifold->getBody0()
                                                                            : nullptr;
            if (!other) continue;
            Body& neighbour = bodyOf(other);
            if (neighbour.kind == BodyKind::Dynamic) neighbour.object->activate(true);
        }
    }

    void place(Body& body, const btTransform& transform) {
        if (btRigidBody* rigid = body.rigid()) {
            rigid->setCenterOfMassTransform(transform);
        } else {
            body.object->setWorldTransform(transform);
            body.object->setInterpolationWorldTransform(transform);
        }
        if (body.motion) body.motion->setWorldTransform(transform);
        if (body.kind == BodyKind::Dynamic) body.object->activate(true);
        world.updateSingleAabb(body.object.get());
    }

    bool asleep() const {
        for (const auto& entry : bodies) {
            const Body& body = *entry.second;
            if (body.kind == BodyKind::Dynamic && body.object->isActive()) return false;
        }
        return true;
    }

    // Whether the body's bounds meet another solid collider's. Bounds, not contact points:
    // blocks built at rest have none until something moves, yet they touch.
    bool touchesAnything(const Body& body) {
        const btBroadphaseProxy* self = body.object->getBroadphaseHandle();
        const btBroadphasePairArray& pairs = world.getPairCache()->getOverlappingPairArray();
        for (int i = 0; i < pairs.size(); ++i) {
            const btBroadphasePair& pair = pairs[i];
            if (pair.m_pProxy0 != self && pair.m_pProxy1 != self) continue;
            const btBroadphaseProxy* other = pair.m_pProxy0 == self ? pair.m_pProxy1 : pair.m_pProxy0;
            if (bodyOf(static_cast<const btCollisionObject*>(other->m_clientObject)).kind != BodyKind::Trigger) return true;
        }
        return false;
    }

    // A pushed dynamic body clear of everything is no longer carried: it leaves at the
    // push's speed and falls like any other. True when it was let go.
    bool letGoWhenClear(Body& body) {
        btRigidBody* rigid = body.rigid();
        if (body.kind != BodyKind::Dynamic || !rigid || touchesAnything(body)) return false;
        if (body.carried) {
            const glm::vec3 v = body.moveEachStep / static_cast<float>(tuning::stepSeconds);
            rigid->setLinearVelocity({v.x, rigid->getLinearVelocity().y(), v.z});
            rigid->activate(true);
        }
        body.carried = false;
        return true;
    }

    static void beforeInternalStep(btDynamicsWorld* dynamics, btScalar) {
        Impl& self = *static_cast<Impl*>(dynamics->getWorldUserInfo());
        auto& moving = self.moving;
        moving.erase(std::remove_if(moving.begin(), moving.end(), [&self](Body* b) { return self.letGoWhenClear(*b); }),
                     moving.end());
        for (Body* body : moving) {
            body->carried = true;
            btTransform transform = body->object->getWorldTransform();
            transform.setOrigin(transform.getOrigin() + toBt(body->moveEachStep));
            if (body->kind != BodyKind::Dynamic) self.wakeTouching(*body);
            self.place(*body, transform);
            self.forgetContactPoints(*body);
        }
    }

    // A pushed body's old contact points would hold it back: their friction anchors pull
    // it toward where it touched before the push, the harder the more weight rests on it.
    // Points slower pushes leave within Bullet's breaking distance (0.02 a step) survive,
    // so a block deep in the tower lagged at 2 units/s while one pushed at 4 moved freely.
    // Fresh points every step give every push its full speed; the narrow phase of the same
    // step finds the contacts again, so touching and events are unchanged.
    void forgetContactPoints(const Body& body) {
        const btCollisionObject* self = body.object.get();
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
            if (manifold->getBody0() == self || manifold->getBody1() == self) manifold->clearManifold();
        }
    }

    static void afterInternalStep(btDynamicsWorld* dynamics, btScalar) {
        Impl& self = *static_cast<Impl*>(dynamics->getWorldUserInfo());
        self.keepWokenBodiesAwake();
        self.gatherEvents();
    }

    // Bullet wakes a sleeping island touched by a moving body into "wants to sleep", which
    // sleeps again as soon as nothing in it moves faster than the sleep thresholds, however
    // short the while: the moment a pushed block left, a tower starting to tip fell asleep
    // leaning. Woken bodies count as awake until they have been still for the full time.
    void keepWokenBodiesAwake() {
        for (const auto& entry : bodies) {
            const Body& body = *entry.second;
            btCollisionObject& object = *body.object;
            if (body.kind == BodyKind::Dynamic && object.getActivationState() == WANTS_DEACTIVATION &&
                object.getDeactivationTime() < tuning::secondsBeforeSleep) {
                object.setActivationState(ACTIVE_TAG);
            }
        }
    }

    // A friction anchor keeps a contact point where it first touched for as long as its
    // friction holds, which keeps stacked blocks from creeping off each other; but a block
    // tipping over an edge then still rests on the points it had when it stood, and a tower
    // left on one side block leaned for seconds (floors 9 and up) before it fell, where a
    // converged solver topples it at once. New contact points follow the flag.
    void holdFrictionAnchors(bool hold) {
        anchored = hold;
        for (const auto& entry : bodies) {
            btCollisionObject& object = *entry.second->object;
            if (entry.second->kind != BodyKind::Dynamic) continue;
            const int flags = object.getCollisionFlags();
            object.setCollisionFlags(hold ? flags | btCollisionObject::CF_HAS_FRICTION_ANCHOR
                                          : flags & ~btCollisionObject::CF_HAS_FRICTION_ANCHOR);
        }
    }

    // Whether an awake block that is not being pushed leans a little off upright: leans,
    // rather than lies on its side (its own up axis between the two tilts off the world's).
    bool blockLeans() const {
        const float sinLow = std::sin(glm::radians(tuning::leanStartDegrees));
        const float sinHigh = std::sin(glm::radians(tuning::leanFallenDegrees));
        for (const auto& entry : bodies) {
            const Body& body = *entry.second;
            if (body.kind != BodyKind::Dynamic || !body.object->isActive()) continue;
            if (body.queuedMove != glm::vec3(0.f)) continue;
            const btVector3 up = body.object->getWorldTransform().getBasis().getColumn(1);
            const float sideways = std::sqrt(up.x() * up.x() + up.z() * up.z());
            if (up.y() > 0 && sideways > sinLow && sideways < sinHigh) return true;
        }
        return false;
    }

    void gatherEvents() {
        touching.clear();
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
            const Body& a = bodyOf(manifold->getBody0());
            const Body& b = bodyOf(manifold->getBody1());
            if (a.kind == BodyKind::Trigger || b.kind == BodyKind::Trigger) continue;
            if (touches(*manifold)) touching.emplace_back(std::min(a.id, b.id), std::max(a.id, b.id));
        }
        overlapping.clear();
        for (const auto& entry : bodies) {
            const Body& body = *entry.second;
            if (body.kind == BodyKind::Trigger) gatherOverlaps(body);
            if (body.kind == BodyKind::Dynamic && body.object->isActive()) {
                awakeIds.push_back(body.id);
            }
        }

        began.clear();
        contacts.update(touching, began);
        for (const auto& [a, b] : began) contactsBegun.push_back({find(a)->user, find(b)->user});
        began.clear();
        triggerOverlaps.update(overlapping, began);
        for (const auto& [t, o] : began) triggerEntries.push_back({find(t)->user, find(o)->user});
    }

    // The ghost's list holds bodies whose bounds overlap; the world's narrow phase, which
    // already ran for those pairs, tells which really reach inside.
    void gatherOverlaps(const Body& trigger) {
        // The cast holds because add() makes this type of object for every trigger.
        auto* ghost = static_cast<btPairCachingGhostObject*>(trigger.object.get());
        for (int i = 0; i < ghost->getNumOverlappingObjects(); ++i) {
            btCollisionObject* other = ghost->getOverlappingObject(i);
            btBroadphasePair* pair =
                world.getPairCache()->findPair(ghost->getBroadphaseHandle(), other->getBroadphaseHandle());
            // A pair without an algorithm has no narrow-phase result to read.
            if (!pair || !pair->m_algorithm) continue;
            // getAllContactManifolds() appends, so the previous pair's manifolds have to go first.
            pairManifolds.resize(0);
            pair->m_algorithm->getAllContactManifolds(pairManifolds);
            for (int m = 0; m < pairManifolds.size(); ++m) {
                if (touches(*pairManifolds[m])) {
                    overlapping.emplace_back(trigger.id, bodyOf(other).id);
                    // One touching manifold is enough; going on could list the same body twice.
                    break;
                }
            }
        }
    }

    void run(float frameSeconds) {
        contactsBegun.clear();
        triggerEntries.clear();
        awakeUsers.clear();
        lastSteps = 0;
        if (!std::isfinite(frameSeconds) || frameSeconds <= 0.f) return;
        if (!changed && asleep()) return;

        const double stepSeconds = tuning::stepSeconds;
        unsteppedSeconds += frameSeconds;
        const double whole = std::floor(unsteppedSeconds / stepSeconds);
        unsteppedSeconds = std::max(0.0, unsteppedSeconds - whole * stepSeconds);
        const int steps = whole > tuning::maxStepsPerCall ? tuning::maxStepsPerCall : static_cast<int>(whole);
        if (steps == 0) return;

        // A block leaning soon after a push may be a tower starting to tip: no anchors then.
        const bool tipping = secondsSincePush < tuning::tipWatchSeconds && blockLeans();
        if (tipping == anchored) holdFrictionAnchors(!tipping);

        moving.clear();
        for (auto& entry : bodies) {
            Body& body = *entry.second;
            if (body.queuedMove == glm::vec3(0.f)) {
                body.carried = false;
                continue;
            }
            body.moveEachStep = body.queuedMove / static_cast<float>(steps);
            body.queuedMove = glm::vec3(0.f);
            moving.push_back(&body);
        }
        secondsSincePush = moving.empty() ? secondsSincePush + steps * tuning::stepSeconds : 0.f;
        awakeIds.clear();
        // One internal step per call keeps Bullet's own clock at zero, so the number of
        // steps is ours to know in advance and the pushes divide evenly.
        for (int i = 0; i < steps; ++i) world.stepSimulation(tuning::stepSeconds, 1, tuning::stepSeconds);
        moving.clear();
        lastSteps = steps;
        changed = false;

        std::sort(awakeIds.begin(), awakeIds.end());
        awakeIds.erase(std::unique(awakeIds.begin(), awakeIds.end()), awakeIds.end());
        for (BodyId id : awakeIds) awakeUsers.push_back(find(id)->user);
    }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;
// Moving hands over the pointer while the Impl stays where it is, so the pointers Bullet holds to
// it remain valid.
PhysicsWorld::PhysicsWorld(PhysicsWorld&&) noexcept = default;
PhysicsWorld& PhysicsWorld::operator=(PhysicsWorld&&) noexcept = default;

BodyId PhysicsWorld::add(const BodyDesc& desc) {
    auto body = std::make_unique<Impl::Body>();
    body->id = impl_->nextId++;
    body->kind = desc.kind;
    body->user = desc.user;
    body->halfExtents = {safeExtent(desc.halfExtents.x), safeExtent(desc.halfExtents.y),
                         safeExtent(desc.halfExtents.z)};
    body->shape = std::make_unique<btBoxShape>(toBt(body->halfExtents));
    const btTransform start =
        toBt(finite(desc.position) ? desc.position : glm::vec3(0.f), safeRotation(desc.rotation));

    switch (desc.kind) {
    case BodyKind::Dynamic: {
        const float mass = std::isfinite(desc.mass) && desc.mass > 0.f ? desc.mass : tuning::defaultMass;
        btVector3 inertia(0, 0, 0);
        body->shape->calculateLocalInertia(mass, inertia);
        body->motion = std::make_unique<btDefaultMotionState>(start);
        btRigidBody::btRigidBodyConstructionInfo info(mass, body->motion.get(), body->shape.get(), inertia);
        info.m_friction = tuning::friction;
        info.m_restitution = tuning::restitution;
        info.m_linearSleepingThreshold = tuning::sleepLinearSpeed;
        info.m_angularSleepingThreshold = tuning::sleepAngularSpeed;
        auto rigid = std::make_unique<btRigidBody>(info);
        if (impl_->anchored) {
            rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_HAS_FRICTION_ANCHOR);
        }
        body->object = std::move(rigid);
        break;
    }
    case BodyKind::Static: {
        btRigidBody::btRigidBodyConstructionInfo info(0.f, nullptr, body->shape.get());
        info.m_startWorldTransform = start;
        info.m_friction = tuning::friction;
        info.m_restitution = tuning::restitution;
        body->object = std::make_unique<btRigidBody>(info);
        break;
    }
    case BodyKind::Trigger: {
        auto ghost = std::make_unique<btPairCachingGhostObject>();
        ghost->setCollisionShape(body->shape.get());
        ghost->setWorldTransform(start);
        ghost->setCollisionFlags(ghost->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        body->object = std::move(ghost);
        break;
    }
    }
    body->object->setUserPointer(body.get());
    impl_->attach(*body);
    if (desc.kind == BodyKind::Dynamic && desc.asleep) body->object->setActivationState(ISLAND_SLEEPING);
    impl_->changed = true;
    const BodyId id = body->id;
    impl_->bodies.emplace(id, std::move(body));
    return id;
}

void PhysicsWorld::remove(BodyId id) {
    auto it = impl_->bodies.find(id);
    if (it == impl_->bodies.end()) return;
    impl_->leave(*it->second);
    impl_->bodies.erase(it);
    impl_->changed = true;
}

// Reads the pose of the last internal step or placement, with no blending for leftover time; an
// unknown id gives a default Pose.
Pose PhysicsWorld::pose(BodyId id) const {
    const Impl::Body* body = impl_->find(id);
    if (!body) return Pose{};
    const btTransform& transform = body->object->getWorldTransform();
    return Pose{toGlm(transform.getOrigin()), toGlm(transform.getRotation())};
}

// A non-finite number anywhere drops the whole call, while a rotation of zero length is accepted
// as no turn. A disabled body can be placed too.
void PhysicsWorld::setPose(BodyId id, const Pose& pose) {
    Impl::Body* body = impl_->find(id);
    const glm::quat& r = pose.rotation;
    if (!body || !finite(pose.position) || !std::isfinite(r.x) || !std::isfinite(r.y) ||
        !std::isfinite(r.z) || !std::isfinite(r.w)) {
        return;
    }
    // Uses the contacts at the old place, so blocks resting there wake and can fall.
    impl_->wakeTouching(*body);
    impl_->place(*body, toBt(pose.position, safeRotation(pose.rotation)));
    // The placement already holds any push made before it in this frame.
    body->queuedMove = glm::vec3(0.f);
    impl_->changed = true;
}

void PhysicsWorld::queueMove(BodyId id, glm::vec3 worldDelta) {
    Impl::Body* body = impl_->find(id);
    if (!body || !finite(worldDelta)) return;
    body->queuedMove += worldDelta;
    impl_->changed = true;
}

void PhysicsWorld::step(float frameSeconds) { impl_->run(frameSeconds); }

const std::vector<ContactBegin>& PhysicsWorld::contactsBegun() const { return impl_->contactsBegun; }

const std::vector<TriggerEntry>& PhysicsWorld::triggerEntries() const { return impl_->triggerEntries; }

std::vector<std::uint64_t> PhysicsWorld::awakeBodies() const { return impl_->awakeUsers; }

int PhysicsWorld::lastInternalSteps() const { return impl_->lastSteps; }

std::vector<std::uint64_t> PhysicsWorld::bodiesInSphere(glm::vec3 centre, float radius) const {
    std::vector<std::uint64_t> found;
    if (!finite(centre) || !std::isfinite(radius) || radius < 0.f) return found;
    for (const auto& entry : impl_->bodies) {
        const Impl::Body& body = *entry.second;
        const btTransform& transform = body.object->getWorldTransform();
        if (sphereTouchesBox(centre, radius, toGlm(transform.getOrigin()), toGlm(transform.getRotation()),
                             body.halfExtents)) {
            found.push_back(body.user);
        }
    }
    return found;
}

void PhysicsWorld::explosionImpulse(BodyId id, float strength, glm::vec3 centre, float radius, float upward) {
    Impl::Body* body = impl_->find(id);
    if (!body || body->kind != BodyKind::Dynamic) return;
    btRigidBody* rigid = body->rigid();
    const glm::vec3 impulse =
        radialImpulse(toGlm(rigid->getCenterOfMassPosition()), strength, centre, radius, upward);
    if (impulse == glm::vec3(0.f)) return;
    rigid->activate(true);
    rigid->applyCentralImpulse(toBt(impulse));
    impl_->changed = true;
}

// Returns the user value of the nearest body hit, or 0 for a miss, so a body whose user value is 0
// looks like a miss. A ray of no length hits nothing.
std::uint64_t PhysicsWorld::raycast(glm::vec3 from, glm::vec3 to) const {
    if (!finite(from) || !finite(to) || from == to) return 0;
    btCollisionWorld::ClosestRayResultCallback nearest(toBt(from), toBt(to));
    // Takes the trigger bit out of the full mask, so a ray passes through triggers to what lies
    // behind.
    nearest.m_collisionFilterMask = allGroups ^ triggerGroup;
    impl_->world.rayTest(toBt(from), toBt(to), nearest);
    return nearest.hasHit() ? Impl::bodyOf(nearest.m_collisionObject).user : 0;
}

bool PhysicsWorld::allAsleep() const { return impl_->asleep(); }

}  // namespace bt::phys

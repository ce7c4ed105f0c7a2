/*
 * Reuses the contact points of two boxes while their relative placement stays near that of the
 * last full search. The dispatcher builds the pair through the create function, and the
 * constructor fetches the manifold its base made. Each collision pass then either refreshes that
 * manifold or runs Bullet's search and records the placement and point count for later passes to
 * compare against.
 */
#include "engine/physics/still_box_pair.h"

#include "engine/physics/physics_tuning.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <algorithm>
#include <cmath>
#include <new>

namespace bt::phys {

namespace {

float largest(const btVector3& v) { return std::max({std::abs(v.x()), std::abs(v.y()), std::abs(v.z())}); }

// Basis entries and origin units share one limit, checked per component.
bool near(const btTransform& a, const btTransform& b) {
    constexpr float limit = tuning::stillPairTolerance;
    for (int row = 0; row < 3; ++row) {
        if (largest(a.getBasis()[row] - b.getBasis()[row]) > limit) return false;
    }
    return largest(a.getOrigin() - b.getOrigin()) <= limit;
}

}  // namespace

StillBoxPair::StillBoxPair(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
                           const btCollisionObjectWrapper* body1)
    : btBoxBoxCollisionAlgorithm(nullptr, info, body0, body1) {
    // The base keeps its manifold pointer private, so it is fetched through the public query.
    btManifoldArray manifolds;
    getAllContactManifolds(manifolds);
    if (manifolds.size() == 1) manifold_ = manifolds[0];
}

void StillBoxPair::processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                                    const btDispatcherInfo& info, btManifoldResult* result) {
    if (!manifold_) return;
    const btTransform relative = body0->getWorldTransform().inverseTimes(body1->getWorldTransform());
    // Points dropped meanwhile (a pushed block's, or ones the last refresh found apart) are
    // searched for again.
    if (manifold_->getNumContacts() == pointsFound_ && near(relative, searchedAt_)) {
        result->setPersistentManifold(manifold_);
        result->refreshContactPoints();
        return;
    }
    btBoxBoxCollisionAlgorithm::processCollision(body0, body1, info, result);
    // Set only after a full search, so slow drift adds up against it instead of slipping by in
    // small steps.
    searchedAt_ = relative;
    pointsFound_ = manifold_->getNumContacts();
}

btCollisionAlgorithm* StillBoxPair::CreateFunc::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                                        const btCollisionObjectWrapper* body0,
                                                                        const btCollisionObjectWrapper* body1) {
    // The world's collision configuration makes the pool's slots big enough for it.
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(StillBoxPair));
    // Placement new, because the memory belongs to the dispatcher, which also takes it back.
    return new (memory) StillBoxPair(info, body0, body1);
}

}  // namespace bt::phys

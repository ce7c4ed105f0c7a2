#pragma once
// Box against box, as Bullet finds it, but the contact search is skipped while the two
// boxes keep their places relative to each other: the points found last time still hold,
// and only their depths are brought up to date. A pushed tower wakes whole, yet most of
// its blocks only tremble against their neighbours; the search was a fifth of its step.
#include <BulletCollision/CollisionDispatch/btBoxBoxCollisionAlgorithm.h>
#include <LinearMath/btTransform.h>

namespace bt::phys {

class StillBoxPair : public btBoxBoxCollisionAlgorithm {
public:
    StillBoxPair(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
                 const btCollisionObjectWrapper* body1);

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& info, btManifoldResult* result) override;

    struct CreateFunc : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper* body0,
                                                       const btCollisionObjectWrapper* body1) override;
    };

private:
    btPersistentManifold* manifold_ = nullptr;  // none when the pair needs no contacts
    btTransform searchedAt_;  // body1 in body0's frame when the points were last searched
    int pointsFound_ = -1;    // how many points that search kept; -1 before the first

};

}  // namespace bt::phys

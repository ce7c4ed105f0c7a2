#pragma once
// Scene objects, reached through weak handles. A handle to a removed object, or to an
// object of an earlier scene, reads as none; every operation on none is a no-op that
// returns a neutral value (empty string, false, zero).
#include "platform/types.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace bt {

struct ObjectRef {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0 = none; never reused within a process

    explicit operator bool() const;  // true while the object exists (removal pending still counts)
    bool operator==(const ObjectRef&) const = default;
};

// The first active object with this exact name; none when there is none.
ObjectRef findObject(std::string_view name);
// The first active object carrying this tag; none when there is none.
ObjectRef findWithTag(std::string_view tag);

std::string objectName(ObjectRef object);
void setObjectTag(ObjectRef object, std::string_view tag);
bool hasTag(ObjectRef object, std::string_view tag);

// The object's own active flag; it is really active only if its parents are too.
bool isActive(ObjectRef object);
// Sets the object's own flag at once (finding, drawing, input and its collider follow it);
// an object first made active gets its creation steps before the next frame steps.
// Setting the value it already has does nothing and records nothing; none is ignored.
void setActive(ObjectRef object, bool active);

// A copy of a template object (and its children and behaviours) at a world position
// and rotation, active, in the current scene. none when the template is none.
ObjectRef spawnCopy(ObjectRef templateObject, const Vec3& position, const Quat& rotation);

// Marks the object (and its children) for removal at the end of the current frame.
void removeObject(ObjectRef object);

}  // namespace bt

#pragma once
// Positions, rotations and moves of scene objects. World values include every parent;
// local values are relative to the parent. Angles are Euler angles in degrees, applied
// about z, then x, then y (yaw last), as the scenes are laid out.
#include "platform/objects.h"
#include "platform/types.h"

namespace bt {

Vec3 position(ObjectRef object);
void setPosition(ObjectRef object, Vec3 world);
Quat rotation(ObjectRef object);
void setRotation(ObjectRef object, Quat world);
Vec3 localPosition(ObjectRef object);
void setLocalPosition(ObjectRef object, Vec3 local);

// Adds delta, turned by the object's rotation, to its position (no forces; a body is
// placed there and woken, so its neighbours answer through contacts).
void moveAlongOwnAxes(ObjectRef object, Vec3 delta);
// Turns the object by Euler degrees about its own axes.
void turnAboutOwnAxes(ObjectRef object, Vec3 eulerDegrees);

Quat quatFromEuler(Vec3 degrees);
Quat quatMultiply(Quat a, Quat b);  // a then applied after b: (a * b) v = a (b v)
Vec3 rotateVector(Quat rotation, Vec3 v);
// The rotation whose forward (+z) axis points along forward and whose up axis is as
// close as possible to up; `current` when forward is zero.
Quat rotationLookingAlong(Vec3 forward, Vec3 up, Quat current);
// Spherical interpolation; t is clamped to 0..1.
Quat slerp(Quat from, Quat to, float t);

}  // namespace bt

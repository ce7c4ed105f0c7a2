// Objects as the game sees them: finding, naming, tags, activity, spawning and removal.
#include "engine/core/context.h"
#include "engine/core/glm_convert.h"
#include "engine/core/physics_bodies.h"
#include "platform/objects.h"

namespace bt {

using engine::here;
using engine::toGlm;

// True only while the reference still resolves to an object, so a kept reference can be tested
// before use.
ObjectRef::operator bool() const { return here().object(*this); }

ObjectRef findObject(std::string_view name) { return here().world ? here().world->findByName(name) : ObjectRef{}; }
ObjectRef findWithTag(std::string_view tag) { return here().world ? here().world->findByTag(tag) : ObjectRef{}; }

std::string objectName(ObjectRef object) {
    const engine::Object* o = here().object(object);
    return o ? o->name : std::string();
}

void setObjectTag(ObjectRef object, std::string_view tag) {
    if (engine::Object* o = here().object(object)) o->tag = tag;
}

// A missing object has no tag at all, so this is false for it even when the tag asked for is
// empty.
bool hasTag(ObjectRef object, std::string_view tag) {
    const engine::Object* o = here().object(object);
    return o && o->tag == tag;
}

// Reads the object's own flag alone; parents are not consulted.
bool isActive(ObjectRef object) {
    const engine::Object* o = here().object(object);
    return o && o->activeSelf;
}

void setActive(ObjectRef object, bool active) {
    const engine::Context& c = here();
    engine::Object* o = c.object(object);
    // Setting the state it already has ends here, so the trace holds real changes only and the
    // body is not refreshed for nothing.
    if (!o || o->activeSelf == active) return;
    o->activeSelf = active;
    c.emit("active", engine::Trace::Event().str("object", o->name).boolean("on", active));
    if (c.bodies) c.bodies->refresh(object);
}

ObjectRef spawnCopy(ObjectRef templateObject, const Vec3& position, const Quat& rotation) {
    const engine::Context& c = here();
    if (!c.object(templateObject)) return {};
    ObjectRef made = c.world->copy(templateObject);
    c.world->setWorldPosition(made, toGlm(position));
    c.world->setWorldRotation(made, toGlm(rotation));
    // The copy's effect counts its age from now, not from the birth time of the template's effect.
    if (engine::Object* o = c.object(made); o && o->effect) o->effect->bornAt = c.clock();
    c.emit("spawn", engine::Trace::Event().str("object", objectName(made)));
    // Comes after the pose is set, so the refresh finds the copy at its final place and not at the
    // template's.
    if (c.bodies) c.bodies->refresh(made);
    return made;
}

// Only marks the object; the world carries out the removal.
void removeObject(ObjectRef object) {
    if (here().world) here().world->markForRemoval(object);
}

}  // namespace bt

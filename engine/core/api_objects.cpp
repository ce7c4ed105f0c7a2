// Objects as the game sees them: finding, naming, tags, activity, spawning and removal.
#include "engine/core/glm_convert.h"
#include "engine/core/running_engine.h"
#include "platform/objects.h"

namespace bt {

using engine::Engine;
using engine::toGlm;

namespace {
// Null when no engine runs; the lookups below then answer with an empty reference, an empty string
// or false.
engine::World* world() { return Engine::running() ? &Engine::current().world() : nullptr; }
}  // namespace

// True only while the world still finds the object. This is a lookup, not a test of the stored
// fields, so a reference kept for long should be tested again before use.
ObjectRef::operator bool() const {
    engine::World* w = world();
    return w && w->get(*this);
}

ObjectRef findObject(std::string_view name) { return world() ? world()->findByName(name) : ObjectRef{}; }
ObjectRef findWithTag(std::string_view tag) { return world() ? world()->findByTag(tag) : ObjectRef{}; }

std::string objectName(ObjectRef object) {
    const engine::Object* o = world() ? world()->get(object) : nullptr;
    return o ? o->name : std::string();
}

std::string objectTag(ObjectRef object) {
    const engine::Object* o = world() ? world()->get(object) : nullptr;
    return o ? o->tag : std::string();
}

void setObjectTag(ObjectRef object, std::string_view tag) {
    if (engine::Object* o = world() ? world()->get(object) : nullptr) o->tag = tag;
}

bool hasTag(ObjectRef object, std::string_view tag) {
    const engine::Object* o = world() ? world()->get(object) : nullptr;
    return o && o->tag == tag;
}

bool isActive(ObjectRef object) {
    const engine::Object* o = world() ? world()->get(object) : nullptr;
    // Only the object's own flag is read: a child can answer true while its parent is inactive.
    return o && o->activeSelf;
}

void setActive(ObjectRef object, bool active) {
    if (Engine::running()) Engine::current().setActive(object, active);
}

ObjectRef parentOf(ObjectRef object) {
    const engine::Object* o = world() ? world()->get(object) : nullptr;
    return o ? o->parent : ObjectRef{};
}

ObjectRef spawnCopy(ObjectRef templateObject, const Vec3& position, const Quat& rotation) {
    // Without an engine, or with a template that is gone, nothing is made or traced and the
    // reference is empty.
    if (!world() || !world()->get(templateObject)) return {};
    Engine& e = Engine::current();
    ObjectRef made = e.world().copy(templateObject);
    e.world().setWorldPosition(made, toGlm(position));
    e.world().setWorldRotation(made, toGlm(rotation));
    // The effect's lifetime counts from the spawn: for a template made at second 0 and copied at
    // second 30, bornAt becomes 30.
    if (engine::Object* o = e.world().get(made); o && o->effect) o->effect->bornAt = e.clock();
    e.services().emit("spawn", engine::Trace::Event().str("object", objectName(made)));
    // Comes after the placing, so that the body is refreshed with the copy's final position and
    // rotation.
    e.bodies().refresh(made);
    return made;
}

void removeObject(ObjectRef object) {
    if (world()) world()->markForRemoval(object);
}

}  // namespace bt

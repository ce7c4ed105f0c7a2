// Objects and transforms as the game sees them.
#include "engine/core/engine.h"
#include "platform/transforms.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace bt {

using engine::Engine;

namespace {
engine::World* world() { return Engine::running() ? &Engine::current().world() : nullptr; }
glm::vec3 g(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 v3(glm::vec3 v) { return {v.x, v.y, v.z}; }
glm::quat g(Quat q) { return {q.w, q.x, q.y, q.z}; }
Quat q4(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
}  // namespace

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
    if (!world() || !world()->get(templateObject)) return {};
    Engine& e = Engine::current();
    ObjectRef made = e.world().copy(templateObject);
    e.world().setWorldPosition(made, g(position));
    e.world().setWorldRotation(made, g(rotation));
    if (engine::Object* o = e.world().get(made); o && o->effect) o->effect->bornAt = e.clock();
    e.services().emit("spawn", engine::Trace::Event().str("object", objectName(made)));
    e.refreshBodiesOf(made);
    return made;
}

std::vector<Behaviour*> behavioursOf(ObjectRef object) {
    std::vector<Behaviour*> found;
    if (engine::Object* o = world() ? world()->get(object) : nullptr)
        for (auto& b : o->behaviours) found.push_back(b.get());
    return found;
}

void removeObject(ObjectRef object) {
    if (world()) world()->markForRemoval(object);
}

Vec3 position(ObjectRef object) { return world() ? v3(world()->worldPosition(object)) : Vec3{}; }
Quat rotation(ObjectRef object) { return world() ? q4(world()->worldRotation(object)) : Quat{}; }

void setPosition(ObjectRef object, Vec3 p) {
    if (!world() || !world()->get(object)) return;
    world()->setWorldPosition(object, g(p));
    Engine::current().syncBodyFromObject(object);
}

void setRotation(ObjectRef object, Quat q) {
    if (!world() || !world()->get(object)) return;
    world()->setWorldRotation(object, g(q));
    Engine::current().syncBodyFromObject(object);
}

Vec3 localPosition(ObjectRef object) {
    const engine::Object* o = world() ? world()->get(object) : nullptr;
    return o ? v3(o->localPosition) : Vec3{};
}

void setLocalPosition(ObjectRef object, Vec3 p) {
    engine::Object* o = world() ? world()->get(object) : nullptr;
    if (!o) return;
    o->localPosition = g(p);
    Engine::current().syncBodyFromObject(object);
}

Quat localRotation(ObjectRef object) {
    const engine::Object* o = world() ? world()->get(object) : nullptr;
    return o ? q4(o->localRotation) : Quat{};
}

void setLocalRotation(ObjectRef object, Quat q) {
    engine::Object* o = world() ? world()->get(object) : nullptr;
    if (!o) return;
    o->localRotation = g(q);
    Engine::current().syncBodyFromObject(object);
}

void moveAlongOwnAxes(ObjectRef object, Vec3 delta) {
    if (!world() || !world()->get(object)) return;
    glm::vec3 worldDelta = world()->worldRotation(object) * g(delta);
    world()->setWorldPosition(object, world()->worldPosition(object) + worldDelta);
    Engine::current().pushBody(object, worldDelta);
}

void turnAboutOwnAxes(ObjectRef object, Vec3 eulerDegrees) {
    engine::Object* o = world() ? world()->get(object) : nullptr;
    if (!o) return;
    o->localRotation = glm::normalize(o->localRotation * g(quatFromEuler(eulerDegrees)));
    Engine::current().syncBodyFromObject(object);
}

Quat quatFromEuler(Vec3 d) {
    glm::quat y = glm::angleAxis(glm::radians(d.y), glm::vec3(0, 1, 0));
    glm::quat x = glm::angleAxis(glm::radians(d.x), glm::vec3(1, 0, 0));
    glm::quat z = glm::angleAxis(glm::radians(d.z), glm::vec3(0, 0, 1));
    return q4(y * x * z);
}

Vec3 eulerFromQuat(Quat q) {
    glm::mat3 m = glm::mat3_cast(g(q));  // m[column][row]
    auto at = [&](int row, int col) { return m[col][row]; };
    float x = std::asin(std::clamp(-at(1, 2), -1.f, 1.f));
    float y, z;
    if (std::fabs(at(1, 2)) < 0.9999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0;
    }
    auto deg = [](float r) { float d = glm::degrees(r); return d < 0 ? d + 360.f : d; };
    return {deg(x), deg(y), deg(z)};
}

Quat quatMultiply(Quat a, Quat b) { return q4(g(a) * g(b)); }
Vec3 rotateVector(Quat r, Vec3 v) { return v3(g(r) * g(v)); }

Quat rotationLookingAlong(Vec3 forward, Vec3 up, Quat current) {
    glm::vec3 f = g(forward);
    if (glm::length(f) < 1e-6f) return current;
    f = glm::normalize(f);
    glm::vec3 right = glm::cross(g(up), f);
    if (glm::length(right) < 1e-6f) right = glm::cross(glm::vec3(0, 0, 1), f);
    if (glm::length(right) < 1e-6f) right = glm::vec3(1, 0, 0);
    right = glm::normalize(right);
    glm::vec3 u = glm::cross(f, right);
    return q4(glm::normalize(glm::quat_cast(glm::mat3(right, u, f))));
}

Quat slerp(Quat from, Quat to, float t) { return q4(glm::slerp(g(from), g(to), std::clamp(t, 0.f, 1.f))); }

}  // namespace bt

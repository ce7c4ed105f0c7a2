/*
 * Keeps the scene's objects in reusable slots and hands out references made of a slot and a
 * generation, so a reference to a destroyed object stops resolving. create() enters an object in
 * the slots, the name index, the creation order and its parent's children, and destroy() takes it
 * out of them again. Removal asked for by the game is only marked, and carried out later by
 * takeRemovals(). World poses are worked out on demand by climbing the parents. The functions at
 * the end reach the current world through here().
 */
#include "engine/core/world/world.h"

#include "engine/core/context/context.h"
#include "engine/core/world/glm_convert.h"
#include "platform/behaviour_access.h"
#include "platform/objects.h"

#include <algorithm>

namespace bt::engine {

// One counter serves every world, so a reference from one does not match an object in another. It
// starts at 1, leaving 0 for an empty slot.
std::uint32_t nextGeneration() {
    static std::uint32_t counter = 0;
    return ++counter;
}

World::~World() { clear(); }

ObjectRef World::create(std::string name, ObjectRef parent) {
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Object& o = slots_[slot];
    // Wipes what the slot held before; the generation must be set after this.
    o = Object{};
    o.generation = nextGeneration();
    o.name = std::move(name);
    ObjectRef ref{slot, o.generation};
    // Names need not be unique. Each list stays in creation order, so findByName() returns the
    // oldest active match.
    named_[o.name].push_back(ref);
    if (Object* p = get(parent)) {
        o.parent = parent;
        p->children.push_back(ref);
    }
    order_.push_back(ref);
    return ref;
}

Object* World::get(ObjectRef ref) {
    // Slot 0 never resolves, whatever its generation.
    if (ref.slot == 0 || ref.slot >= slots_.size()) return nullptr;
    Object& o = slots_[ref.slot];
    // If slot 5 held generation 9 and was reused with generation 12, the old reference {5, 9}
    // gives null.
    return o.generation == ref.generation && o.generation != 0 ? &o : nullptr;
}

const Object* World::get(ObjectRef ref) const { return const_cast<World*>(this)->get(ref); }

bool World::activeInScene(ObjectRef ref) const {
    for (const Object* o = get(ref); o; o = get(o->parent)) {
        if (!o->activeSelf || o->isTemplate) return false;
    }
    // A reference that does not resolve skips the loop, so this is what makes it inactive.
    return get(ref) != nullptr;
}

ObjectRef World::findByName(std::string_view name) const {
    auto named = named_.find(name);
    if (named == named_.end()) return {};
    for (ObjectRef r : named->second) {
        if (activeInScene(r)) return r;
    }
    return {};
}

ObjectRef World::findByTag(std::string_view tag) const {
    for (ObjectRef r : order_) {
        const Object* o = get(r);
        if (o && o->tag == tag && activeInScene(r)) return r;
    }
    return {};
}

ObjectRef World::copy(ObjectRef source) {
    ObjectRef made = copyInto(source, {});
    // Only the top object is cleared; a template nested below it stays one.
    if (Object* o = get(made)) o->isTemplate = false;
    return made;
}

ObjectRef World::copyInto(ObjectRef source, ObjectRef parent) {
    if (!get(source)) return {};
    // create() may move objects in memory, so both are looked up only after it.
    ObjectRef made = create(get(source)->name, parent);
    Object& to = *get(made);
    const Object& from = *get(source);
    static_cast<ObjectParts&>(to) = from;
    // The copy's body and voice are its own, made when it enters the scene and plays.
    if (to.body) to.body->id = 0;
    if (to.sound) {
        to.sound->playing = to.sound->paused = false;
        to.sound->voice = 0;
    }
    to.copiers = from.copiers;
    // Behaviours cannot be shared, so each is cloned by the copier at its index and bound to the
    // new object.
    for (std::size_t i = 0; i < from.behaviours.size(); ++i) {
        auto b = from.copiers[i](*from.behaviours[i]);
        BehaviourAccess::bind(*b, made);
        get(made)->behaviours.push_back(std::move(b));
    }
    // A copy of the list, because the first child created may move the source and leave from
    // dangling.
    std::vector<ObjectRef> kids = from.children;
    for (ObjectRef child : kids) copyInto(child, made);
    return made;
}

// The object still resolves until takeRemovals(). The removing flag keeps it from being listed
// twice, and a parent is listed before its children.
void World::markForRemoval(ObjectRef ref) {
    Object* o = get(ref);
    if (!o || o->removing) return;
    o->removing = true;
    removals_.push_back(ref);
    for (ObjectRef child : std::vector<ObjectRef>(o->children)) markForRemoval(child);
}

std::vector<ObjectRef> World::takeRemovals() {
    std::vector<ObjectRef> taken;
    // Emptied first, so that removals marked by behaviours as they end wait for the next call.
    // Children already destroyed with their parent are skipped by destroy(), and the returned
    // references no longer resolve.
    taken.swap(removals_);
    for (ObjectRef r : taken) destroy(r);
    return taken;
}

void World::destroy(ObjectRef ref) {
    Object* o = get(ref);
    if (!o) return;
    // Walks a copy, since each child erases itself from this object's list.
    for (ObjectRef child : std::vector<ObjectRef>(o->children)) destroy(child);
    if (Object* p = get(o->parent)) std::erase(p->children, ref);
    // Behaviours may look at the world while they end; free the slot after that.
    auto behaviours = std::move(o->behaviours);
    behaviours.clear();
    // Looked up again rather than through o, as an ending behaviour may have created objects and
    // moved this one.
    auto named = named_.find(get(ref)->name);
    std::erase(named->second, ref);
    if (named->second.empty()) named_.erase(named);
    *get(ref) = Object{};
    free_.push_back(ref.slot);
    std::erase(order_, ref);
}

void World::clear() {
    std::vector<ObjectRef> all = order_;
    // Newest first, over a copy because destroy() shortens order_. Objects that went with their
    // parent no longer resolve and are passed over.
    for (auto it = all.rbegin(); it != all.rend(); ++it) destroy(*it);
    removals_.clear();
}

glm::mat4 World::worldMatrix(ObjectRef ref) const {
    const Object* o = get(ref);
    if (!o) return glm::mat4(1.f);
    // Scale applies first, then rotation, then translation; changing the order would change where
    // children land.
    glm::mat4 local = glm::translate(glm::mat4(1.f), o->localPosition) * glm::mat4_cast(o->localRotation) *
                      glm::scale(glm::mat4(1.f), o->localScale);
    return get(o->parent) ? worldMatrix(o->parent) * local : local;
}

glm::vec3 World::worldPosition(ObjectRef ref) const {
    const Object* o = get(ref);
    if (!o) return glm::vec3(0.f);
    if (!get(o->parent)) return o->localPosition;
    // Its own rotation and scale do not move its origin, so only the parent's matrix matters. A
    // parent at x = 1 with scale 2 puts a child at local x = 3 at 1 + 2 * 3 = 7.
    return glm::vec3(worldMatrix(o->parent) * glm::vec4(o->localPosition, 1.f));
}

glm::quat World::worldRotation(ObjectRef ref) const {
    const Object* o = get(ref);
    if (!o) return glm::quat(1, 0, 0, 0);
    return get(o->parent) ? worldRotation(o->parent) * o->localRotation : o->localRotation;
}

glm::vec3 World::worldScale(ObjectRef ref) const {
    const Object* o = get(ref);
    if (!o) return glm::vec3(1.f);
    return get(o->parent) ? worldScale(o->parent) * o->localScale : o->localScale;
}

// Undoes worldPosition(): with that parent, a target of x = 7 is stored as 3. The parent's matrix
// must be invertible, so no scale above may be zero.
void World::setWorldPosition(ObjectRef ref, glm::vec3 position) {
    Object* o = get(ref);
    if (!o) return;
    o->localPosition = get(o->parent) ? glm::vec3(glm::inverse(worldMatrix(o->parent)) * glm::vec4(position, 1.f))
                                      : position;
}

void World::setWorldRotation(ObjectRef ref, glm::quat rotation) {
    Object* o = get(ref);
    if (!o) return;
    // World rotation is parent times local, so the inverse has to stand on the left.
    o->localRotation = get(o->parent) ? glm::inverse(worldRotation(o->parent)) * rotation : rotation;
}

Object* Context::object(ObjectRef r) const { return world ? world->get(r) : nullptr; }

}  // namespace bt::engine

// Objects as the game sees them (platform/objects.h): finding, naming, tags and removal;
// activity and copies, which bring bodies in and out of physics, are set with the bodies.
namespace bt {

using engine::here;
using engine::toGlm;

// True only while the object exists in the current world, so a kept reference can be tested before
// use.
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

bool hasTag(ObjectRef object, std::string_view tag) {
    const engine::Object* o = here().object(object);
    return o && o->tag == tag;
}

// Reads the object's own flag only; unlike activeInScene(), it ignores inactive parents and
// templates.
bool isActive(ObjectRef object) {
    const engine::Object* o = here().object(object);
    return o && o->activeSelf;
}

// Only marks the object and its children, so a behaviour may remove its own object while it is
// running.
void removeObject(ObjectRef object) {
    if (here().world) here().world->markForRemoval(object);
}

}  // namespace bt

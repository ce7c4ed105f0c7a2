#pragma once
// The objects of the current scene: slots reached through generation-checked handles,
// their hierarchy and transforms, and the removals waiting for the end of the frame.
#include "engine/core/world/components.h"
#include "platform/behaviour.h"
#include "platform/objects.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bt::engine {

// What a template's copy takes over as it is: the look, the place and the components.
struct ObjectParts {
    bool isTemplate = false;
    bool activeSelf = true;
    std::string tag = "Untagged";
    glm::vec3 localPosition{0.f};
    glm::quat localRotation{1, 0, 0, 0};
    glm::vec3 localScale{1.f};

    std::optional<MeshPart> mesh;
    std::optional<BodyPart> body;
    std::optional<CameraPart> camera;
    std::optional<SpritePart> sprite;
    std::optional<EffectPart> effect;
    std::optional<SoundPart> sound;
    std::optional<AnimatorPart> animator;
    std::optional<WidgetPart> widget;
    std::optional<TextPart> text;
    std::optional<ImagePart> image;
    std::optional<ButtonPart> button;
    std::optional<ScrollbarPart> scrollbar;
    std::optional<HoldKeyPart> holdKey;
};

struct Object : ObjectParts {
    std::uint32_t generation = 0;  // 0 while the slot is free
    bool removing = false;
    std::string name;
    ObjectRef parent;
    std::vector<ObjectRef> children;

    std::vector<std::unique_ptr<Behaviour>> behaviours;
    std::vector<content::BehaviourCopier> copiers;
    bool created = false;  // creation steps have run

};

class World {
public:
    World() = default;
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    ObjectRef create(std::string name, ObjectRef parent);
    Object* get(ObjectRef ref);
    const Object* get(ObjectRef ref) const;
    // Live objects in creation order (parents before their children).
    const std::vector<ObjectRef>& order() const { return order_; }

    bool activeInScene(ObjectRef ref) const;  // active, its parents too, not a template
    ObjectRef findByName(std::string_view name) const;
    ObjectRef findByTag(std::string_view tag) const;
    // Deep copy of a template (behaviours copied, routines not) as a root object.
    ObjectRef copy(ObjectRef source);

    void markForRemoval(ObjectRef ref);
    // Destroys marked objects; returns them (already invalid) so other systems can forget them.
    std::vector<ObjectRef> takeRemovals();
    void destroy(ObjectRef ref);
    void clear();

    glm::mat4 worldMatrix(ObjectRef ref) const;
    glm::vec3 worldPosition(ObjectRef ref) const;
    glm::quat worldRotation(ObjectRef ref) const;
    glm::vec3 worldScale(ObjectRef ref) const;
    void setWorldPosition(ObjectRef ref, glm::vec3 position);
    void setWorldRotation(ObjectRef ref, glm::quat rotation);

private:
    ObjectRef copyInto(ObjectRef source, ObjectRef parent);
    std::vector<Object> slots_{1};  // slot 0 is never used, so {0, 0} is none
    std::vector<std::uint32_t> free_;
    std::vector<ObjectRef> order_;
    // Live objects by name, each list in creation order: behaviours look objects up by
    // name every frame, and a scene holds a few hundred of them.
    std::map<std::string, std::vector<ObjectRef>, std::less<>> named_;
    std::vector<ObjectRef> removals_;
};

// Generations come from one counter for the whole process, so a handle from an earlier
// scene can never match an object of a later one.
std::uint32_t nextGeneration();

}  // namespace bt::engine

// Drawing: the scene's meshes, sprites, effects and widgets become one render frame;
// widget rectangles come from their layout in reference pixels scaled to the screen.
#include "engine/core/engine.h"
#include "engine/core/local_ads.h"
#include "engine/render/frame.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"

#include <algorithm>
#include <cmath>

namespace bt::engine {

namespace {
// Also the fallback when a window reports a zero size, so the aspect ratio never divides by zero.
constexpr int headlessWidth = 1280, headlessHeight = 720;
glm::vec4 toGlm(Colour c) { return {c.r, c.g, c.b, c.a}; }

// Smoothstep for t in 0 to 1: the ends and the middle stay put, 0.25 becomes about 0.16, and the
// slope is zero at both ends.
float smooth(float t) { return t * t * (3.f - 2.f * t); }
}  // namespace

int Engine::screenWidth() const {
    if (!window_) return headlessWidth;
    int w = 0, h = 0;
    window_->size(w, h);
    return w > 0 ? w : headlessWidth;
}

int Engine::screenHeight() const {
    if (!window_) return headlessHeight;
    int w = 0, h = 0;
    window_->size(w, h);
    return h > 0 ? h : headlessHeight;
}

// The smaller ratio wins, so a layout that fits the reference also fits the screen: 1920x720
// against 1280x720 gives min(1.5, 1) = 1.
float Engine::uiScale() const {
    return std::min(static_cast<float>(screenWidth()) / referenceW_, static_cast<float>(screenHeight()) / referenceH_);
}

Rect Engine::widgetRect(ObjectRef ref) const {
    const Object* o = world_.get(ref);
    Rect parent{0, 0, static_cast<float>(screenWidth()), static_cast<float>(screenHeight())};
    if (o && world_.get(o->parent) && world_.get(o->parent)->widget) parent = widgetRect(o->parent);
    if (!o || !o->widget) return parent;
    const content::Layout& l = o->widget->layout;
    // Stretching fills the parent and ignores size, anchor, pivot and offset.
    if (l.stretch) return parent;
    float s = uiScale();
    float w = l.size.x * s, h = l.size.y * s;
    float ax = parent.x + l.anchor.x * parent.w + l.offset.x * s;
    float ay = parent.y + l.anchor.y * parent.h + l.offset.y * s;
    return {ax - l.pivot.x * w, ay - l.pivot.y * h, w, h};
}

ObjectRef Engine::currentCamera() const {
    for (ObjectRef r : world_.order()) {
        const Object* o = world_.get(r);
        if (o && o->camera && world_.activeInScene(r)) return r;
    }
    return {};
}

// Entry 0 is reserved at construction, so ids start at 1 and 0 can mean no sprite. The picture is
// not drawn until textureFor() first needs it.
Sprite Engine::addSprite(std::string name, std::function<content::Picture()> draw) {
    sprites_.push_back({std::move(name), std::move(draw), 0, false});
    return {static_cast<std::uint32_t>(sprites_.size() - 1)};
}

std::string Engine::spriteName(Sprite sprite) const {
    return sprite.id > 0 && sprite.id < sprites_.size() ? sprites_[sprite.id].name : std::string();
}

std::uint32_t Engine::textureFor(Sprite sprite) {
    if (!renderer_ || sprite.id == 0 || sprite.id >= sprites_.size()) return 0;
    SpriteEntry& e = sprites_[sprite.id];
    if (!e.made) {
        // Marked before drawing, so a picture that comes out empty keeps texture 0 and is not
        // drawn again on each request.
        e.made = true;
        content::Picture p = e.draw();
        render::Bitmap b{p.width, p.height, std::move(p.rgba)};
        e.texture = b.empty() ? 0 : renderer_->upload(b);
    }
    return e.texture;
}

// Tint and order are copied now, so changing them later in the same draw step affects only the
// calls that follow.
void Engine::addScreenDraw(Rect rect, Sprite sprite) {
    screenDraws_.push_back({rect, sprite, drawTint, drawOrder});
}

void Engine::animate() {
    for (ObjectRef r : world_.order()) {
        Object* o = world_.get(r);
        if (!o || !o->animator || !o->animator->enabled || !world_.activeInScene(r)) continue;
        AnimatorPart& a = *o->animator;
        if (a.state < 0 || a.state >= static_cast<int>(a.states.size())) continue;
        const auto& st = a.states[static_cast<std::size_t>(a.state)];
        if (st.keys.empty()) continue;
        // The last key's time is the length of the clip.
        float length = st.keys.back().time;
        float t = static_cast<float>(clock_ - a.startedAt);
        if (st.loop && length > 0) t = std::fmod(t, length);
        // Holds the first key before the start and, for a one-off move, the last key after the
        // end.
        t = std::clamp(t, 0.f, length);
        // Finds the last key before t. With keys at 0, 1 and 3 and t = 2, k is 1 and the fraction
        // below is 0.5.
        std::size_t k = 0;
        while (k + 1 < st.keys.size() && st.keys[k + 1].time < t) ++k;
        const auto& k0 = st.keys[k];
        // With a single key both ends are the same; the zero span then gives fraction 1 and the
        // key's own pose.
        const auto& k1 = st.keys[std::min(k + 1, st.keys.size() - 1)];
        float span = k1.time - k0.time;
        float f = span > 0 ? std::clamp((t - k0.time) / span, 0.f, 1.f) : 1.f;
        if (!st.loop) f = smooth(f);  // one-off moves ease in and out; loops keep an even pace
        Vec3 p = k0.localPosition + (k1.localPosition - k0.localPosition) * f;
        // Angles blend as plain numbers in degrees, so keys at 0 and 360 make a full turn instead
        // of standing still.
        Vec3 e = k0.localEuler + (k1.localEuler - k0.localEuler) * f;
        o->localPosition = {p.x, p.y, p.z};
        // Roll about z applies first, then pitch about x, then yaw about y; changing the product's
        // order changes the pose.
        o->localRotation = glm::quat(glm::radians(glm::vec3(0.f, e.y, 0.f))) *
                           glm::quat(glm::radians(glm::vec3(e.x, 0.f, 0.f))) * glm::quat(glm::radians(glm::vec3(0.f, 0.f, e.z)));
        syncBodyFromObject(r);
    }
}

// The behaviours' draw steps run even without a renderer, so their side effects are the same in a
// headless run. onDrawn is called only when a frame was really drawn.
void Engine::draw() {
    screenDraws_.clear();
    std::vector<ObjectRef> all = world_.order();
    for (ObjectRef r : all) {
        if (!world_.activeInScene(r)) continue;
        // Each draw step starts from the default tint and order: one fade never tints the next.
        eachBehaviour(r, [this](Behaviour& b) {
            drawTint = {1, 1, 1, 1};
            drawOrder = 0;
            b.onDraw();
        });
    }
    if (!renderer_) return;
    if (!lastFrame_) lastFrame_ = std::make_unique<render::Frame>();
    *lastFrame_ = render::Frame{};
    buildFrame(*lastFrame_);
    renderer_->draw(*lastFrame_, screenWidth(), screenHeight());
    if (onDrawn) onDrawn();
}

void Engine::drawAgain() {
    if (renderer_ && lastFrame_) renderer_->draw(*lastFrame_, screenWidth(), screenHeight());
}

// Turns the world into plain draw lists. Interface entries are added in world order, followed by
// the key hints, the immediate-mode drawings and finally the ads.
void Engine::buildFrame(render::Frame& frame) {
    frame.clearColour = toGlm(sky_);
    frame.lightDirection = lightDirection_;
    ObjectRef cam = currentCamera();
    // With no active camera the frame keeps its default one, and the projection below still has
    // something to work from.
    if (const Object* c = world_.get(cam))
        frame.camera = {world_.worldPosition(cam), world_.worldRotation(cam), c->camera->fieldOfView};
    float aspect = static_cast<float>(screenWidth()) / static_cast<float>(screenHeight());
    glm::mat4 projection = render::projectionMatrix(frame.camera, aspect);
    glm::mat4 viewProj = projection * render::viewMatrix(frame.camera);
    float s = uiScale();

    for (ObjectRef r : world_.order()) {
        const Object* o = world_.get(r);
        if (!o || !world_.activeInScene(r)) continue;
        if (o->mesh) {
            frame.meshes.push_back({static_cast<render::Mesh>(o->mesh->shape), world_.worldMatrix(r),
                                    toGlm(o->mesh->colour), o->mesh->wood});
            // The outline list gets a copy of the mesh just added, so shape and placement match
            // exactly.
            if (r == outlined) frame.outlined.push_back(frame.meshes.back());
        }
        if (o->sprite && o->sprite->visible && o->sprite->sprite.id) {
            glm::mat4 m = glm::scale(world_.worldMatrix(r), glm::vec3(o->sprite->worldSize.x, o->sprite->worldSize.y, 1.f));
            frame.sprites.push_back({m, textureFor(o->sprite->sprite), glm::vec4(1.f)});
        }
        if (o->effect) {
            frame.effects.push_back({static_cast<render::EffectKind>(o->effect->effect), world_.worldPosition(r),
                                     static_cast<float>(clock_ - o->effect->bornAt)});
        }
        if (o->image && o->image->enabled && o->widget) {
            Rect rc = widgetRect(r);
            Sprite sp = o->image->overrideSprite.id ? o->image->overrideSprite : o->image->sprite;
            glm::vec4 col = toGlm(o->image->colour);
            // A held button darkens to 70 percent; alpha is left alone so it does not turn more
            // see-through.
            if (o->button && o->button->pressedBy > 0) col = glm::vec4(glm::vec3(col) * 0.7f, col.a);
            frame.ui.push_back({render::UiDraw::Kind::Rect, rc.x, rc.y, rc.w, rc.h, col, textureFor(sp), {}, 0, {}});
        }
        if (o->scrollbar && o->widget) {
            Rect rc = widgetRect(r);
            const ScrollbarPart& b = *o->scrollbar;
            float hw = rc.w * std::clamp(b.handleSize, 0.f, 1.f);
            // The handle travels over the width it leaves free: a 200 pixel bar with handle size
            // 0.25 and position 0.5 puts a 50 pixel handle 75 pixels in.
            float hx = rc.x + (rc.w - hw) * b.position;
            frame.ui.push_back({render::UiDraw::Kind::Rect, hx, rc.y, hw, rc.h, {1.f, 0.85f, 0.55f, 1.f}, 0, {}, 0, {}});
        }
        if (o->text && o->text->enabled && !o->text->text.empty()) {
            const TextPart& t = *o->text;
            // A positive world height makes the text a label floating at the object's position;
            // otherwise it fills the widget rectangle.
            if (t.worldHeight > 0) {
                glm::vec4 clip = viewProj * glm::vec4(world_.worldPosition(r), 1.f);
                // Points behind the camera or almost at it are skipped, as the division by w would
                // mirror them or blow them up.
                if (clip.w <= 0.05f) continue;
                glm::vec3 ndc = glm::vec3(clip) / clip.w;
                float h = static_cast<float>(screenHeight());
                // World height becomes pixels at this depth. With a projection factor of 1.5, w of
                // 10 and a 720 pixel screen, height 1 gives 1.5 / 10 * 360 = 54 pixels.
                float px = t.worldHeight * projection[1][1] / clip.w * h / 2;
                // Normalised coordinates run from -1 to 1 with y up, screen pixels from the top
                // down, hence the flipped y.
                float x = (ndc.x + 1) / 2 * static_cast<float>(screenWidth()), y = (1 - ndc.y) / 2 * h;
                frame.ui.push_back({render::UiDraw::Kind::Text, x - px * 6, y - px, px * 12, px * 2, toGlm(t.colour), 0, t.text, px,
                                    render::Align::Centre});
            } else {
                Rect rc = widgetRect(r);
                frame.ui.push_back({render::UiDraw::Kind::Text, rc.x, rc.y, rc.w, rc.h, toGlm(t.colour), 0, t.text, t.fontPixels * s,
                                    static_cast<render::Align>(t.align)});
            }
        }
    }
    // Desktop players can hold the hold buttons with keys; say which, small, in a corner.
    std::string hints;
    for (ObjectRef r : world_.order()) {
        const Object* o = world_.get(r);
        if (!o || !o->holdKey || o->holdKey->hint.empty() || !world_.activeInScene(r)) continue;
        // Objects sharing a hint show it once; a hint contained in the text so far is skipped too.
        if (hints.find(o->holdKey->hint) != std::string::npos) continue;
        hints += (hints.empty() ? "" : "    ") + o->holdKey->hint;
    }
    if (!hints.empty()) {
        // On a dark strip about as wide as the text, so it reads over sky and ground alike.
        auto letters = std::count_if(hints.begin(), hints.end(), [](char c) { return (c & 0xC0) != 0x80; });
        // The count above skips UTF-8 continuation bytes, so an accented letter counts once.
        // Twenty letters at scale 1 give 210 + 20 = 230 pixels, capped to leave 8 scaled pixels
        // free at each side.
        float stripWidth = std::min(static_cast<float>(letters) * 10.5f * s + 20 * s, static_cast<float>(screenWidth()) - 16 * s);
        frame.ui.push_back({render::UiDraw::Kind::Rect, 8 * s, 6 * s, stripWidth, 28 * s, {0.05f, 0.06f, 0.1f, 0.6f}, 0, {}, 0, {}});
        frame.ui.push_back({render::UiDraw::Kind::Text, 18 * s, 7 * s, stripWidth - 20 * s, 26 * s, {1, 1, 1, 1}, 0, hints,
                            18 * s, render::Align::Left});
    }
    // Immediate-mode drawings: lower orders over higher ones, in call order within one order.
    std::vector<ScreenDraw> draws = screenDraws_;
    // Orders 0, 5, 0 become 5, 0, 0. The sort must be stable, or drawings of equal order could
    // swap places between frames.
    std::stable_sort(draws.begin(), draws.end(), [](const ScreenDraw& a, const ScreenDraw& b) { return a.order > b.order; });
    for (const ScreenDraw& d : draws)
        frame.ui.push_back({render::UiDraw::Kind::Rect, d.rect.x, d.rect.y, d.rect.w, d.rect.h, toGlm(d.tint), textureFor(d.sprite), {}, 0, {}});
    ads_->draw(frame, screenWidth(), screenHeight(), s);
}

}  // namespace bt::engine

/*
 * Turns the world into the lists of draws that make up one frame, and gives the game the functions
 * that change how things look. build() walks the world in order, then adds fading copies, key
 * hints, immediate-mode drawings and finally the ads. Textures are filled in late, through indices
 * noted along the way. The functions in the second half reach the running game through here():
 * most change parts of objects, which the next build() reads, while outline, tint, draw order,
 * light and sky are kept on the FrameBuilder.
 */
#include "engine/core/looks/frame_builder.h"

#include "engine/core/assets/asset_registry.h"
#include "engine/core/context/context.h"
#include "engine/core/ad_service/local_ads.h"
#include "engine/core/layout/screen_layout.h"
#include "engine/core/world/glm_convert.h"
#include "engine/render/frame.h"
#include "platform/content.h"
#include "platform/rendering.h"
#include "platform/widgets.h"

#include <algorithm>
#include <string>

namespace bt::engine {

namespace {
glm::vec4 toGlm(Colour c) { return {c.r, c.g, c.b, c.a}; }

// Each object its own piece of wood, the same in every frame and run.
float grainOf(ObjectRef r) {
    // Mixes the slot number alone, so the value does not change as the object moves or is
    // recoloured. Dropping 8 bits leaves 24, which a float holds exactly, and the division gives a
    // value from 0 up to but not including 1.
    std::uint32_t h = r.slot * 0x9e3779b9U;
    h ^= h >> 15;
    h *= 0x2c1b3c6dU;
    h ^= h >> 12;
    return static_cast<float>(h >> 8) / static_cast<float>(1U << 24);
}
}  // namespace

void FrameBuilder::addFadingCopy(ObjectRef r, float seconds) {
    const Object* o = world_.get(r);
    // Written as a negation so that NaN is refused along with zero and negative times; build()
    // divides by seconds.
    if (!o || !o->mesh || !(seconds > 0)) return;
    fading_.push_back({{static_cast<render::Mesh>(o->mesh->shape), world_.worldMatrix(r), toGlm(o->mesh->colour), o->mesh->wood,
                        grainOf(r)},
                       time_.clock, seconds});
}

void FrameBuilder::build(render::Frame& frame) {
    frame.clearColour = toGlm(sky_);
    frame.lightDirection = lightDirection_;
    ObjectRef cam = layout_.currentCamera();
    // Without a camera, frame.camera keeps the values the caller passed in, and the matrices below
    // are made from those.
    if (const Object* c = world_.get(cam))
        frame.camera = {world_.worldPosition(cam), world_.worldRotation(cam), c->camera->fieldOfView};
    float aspect = static_cast<float>(layout_.width()) / static_cast<float>(layout_.height());
    glm::mat4 projection = render::projectionMatrix(frame.camera, aspect);
    glm::mat4 viewProj = projection * render::viewMatrix(frame.camera);
    float s = layout_.uiScale();
    // Textures are filled in at the end, so that pictures shown for the first time are drawn together.
    struct Wanted {
        bool ui;
        std::size_t index;
        Sprite sprite;
    };
    // Holds indices, not pointers, because frame.ui and frame.sprites may move their elements as
    // they grow.
    std::vector<Wanted> wanted;

    for (ObjectRef r : world_.order()) {
        const Object* o = world_.get(r);
        if (!o || !world_.activeInScene(r)) continue;
        if (o->mesh) {
            frame.meshes.push_back({static_cast<render::Mesh>(o->mesh->shape), world_.worldMatrix(r),
                                    toGlm(o->mesh->colour), o->mesh->wood, grainOf(r)});
            if (r == outlined) frame.outlined.push_back(frame.meshes.back());
        }
        if (o->sprite && o->sprite->visible && o->sprite->sprite.id) {
            glm::mat4 m = glm::scale(world_.worldMatrix(r), glm::vec3(o->sprite->worldSize.x, o->sprite->worldSize.y, 1.f));
            frame.sprites.push_back({m, 0, glm::vec4(1.f)});
            wanted.push_back({false, frame.sprites.size() - 1, o->sprite->sprite});
        }
        if (o->effect) {
            frame.effects.push_back({static_cast<render::EffectKind>(o->effect->effect), world_.worldPosition(r),
                                     static_cast<float>(time_.clock - o->effect->bornAt)});
        }
        if (o->image && o->image->enabled && o->widget) {
            Rect rc = layout_.widgetRect(r);
            Sprite sp = o->image->overrideSprite.id ? o->image->overrideSprite : o->image->sprite;
            glm::vec4 col = toGlm(o->image->colour);
            // A pressed button is darkened to 70 percent; alpha is left alone so it does not turn
            // more see-through.
            if (o->button && o->button->pressedBy > 0) col = glm::vec4(glm::vec3(col) * 0.7f, col.a);
            frame.ui.push_back({render::UiDraw::Kind::Rect, rc.x, rc.y, rc.w, rc.h, col, 0, {}, 0, {}});
            wanted.push_back({true, frame.ui.size() - 1, sp});
        }
        if (o->scrollbar && o->widget) {
            Rect rc = layout_.widgetRect(r);
            const ScrollbarPart& b = *o->scrollbar;
            float hw = rc.w * std::clamp(b.handleSize, 0.f, 1.f);
            // Position runs over the free part of the track only. On a track 200 wide with handle
            // size 0.25, the handle is 50 wide and position 0.5 puts it 75 from the left edge.
            float hx = rc.x + (rc.w - hw) * b.position;
            frame.ui.push_back({render::UiDraw::Kind::Rect, hx, rc.y, hw, rc.h, {1.f, 0.85f, 0.55f, 1.f}, 0, {}, 0, {}});
        }
        if (o->text && o->text->enabled) {
            const TextPart& t = *o->text;
            // The words showing and how strongly: during a cross-fade the old ones too.
            double since = time_.clock - t.changedAt;
            // Strength of the new words. With a cross-fade of 0.4 and 0.1 passed it is 0.25, and
            // the old words get 0.75. When the new text is blank, the old words stay at full
            // strength until the time is up and then vanish at once.
            float in = t.crossfade > 0 && since < t.crossfade ? static_cast<float>(since / t.crossfade) : 1.f;
            std::pair<const std::string*, float> shown[2] = {{&t.text, in}, {&t.before, 0.f}};
            if (in < 1) shown[1].second = t.text.empty() ? 1.f : 1 - in;
            if (t.text.empty()) shown[0].second = 0;
            for (auto [words, strength] : shown) {
                if (words->empty() || strength <= 0) continue;
                glm::vec4 colour = toGlm(t.colour);
                colour.a *= strength;
                if (t.worldHeight > 0 && t.onSurface) {
                    // Built from position and rotation only, so the object's scale does not change
                    // the size of the letters.
                    glm::mat4 m = glm::translate(glm::mat4(1.f), world_.worldPosition(r)) * glm::mat4_cast(world_.worldRotation(r));
                    frame.surfaceTexts.push_back({m, *words, t.worldHeight, colour});
                } else if (t.worldHeight > 0) {
                    glm::vec4 clip = viewProj * glm::vec4(world_.worldPosition(r), 1.f);
                    // Points behind the camera or almost at it are left out; dividing by such a w
                    // would mirror the text or blow it up.
                    if (clip.w <= 0.05f) continue;
                    glm::vec3 ndc = glm::vec3(clip) / clip.w;
                    float h = static_cast<float>(layout_.height());
                    // Height in pixels shrinks with distance: a worldHeight of 0.5, a projection
                    // term of 2, w of 10 and a 720 pixel screen give 36.
                    float px = t.worldHeight * projection[1][1] / clip.w * h / 2;
                    float x = (ndc.x + 1) / 2 * static_cast<float>(layout_.width()), y = (1 - ndc.y) / 2 * h;
                    // The box is 12 text heights wide and 2 high, with the projected point at its
                    // centre.
                    frame.ui.push_back({render::UiDraw::Kind::Text, x - px * 6, y - px, px * 12, px * 2, colour, 0, *words, px,
                                        render::Align::Centre});
                } else {
                    Rect rc = layout_.widgetRect(r);
                    frame.ui.push_back({render::UiDraw::Kind::Text, rc.x, rc.y, rc.w, rc.h, colour, 0, *words, t.fontPixels * s,
                                        static_cast<render::Align>(t.align)});
                }
            }
        }
    }
    // Finished copies go before the loop below, so the alpha worked out there stays above zero.
    std::erase_if(fading_, [this](const FadingCopy& f) { return time_.clock - f.from >= f.seconds; });
    for (const FadingCopy& f : fading_) {
        // The fade sets alpha outright and ignores the alpha the object had: with seconds at 2 and
        // 0.5 passed it is 0.75.
        render::MeshDraw m = f.mesh;
        // Kept just under whole from the first frame: a copy always reads as fading.
        m.colour.a = std::min(0.99f, 1.f - static_cast<float>(time_.clock - f.from) / f.seconds);
        frame.meshes.push_back(m);
    }
    // Desktop players can hold the hold buttons with keys; once they have used the
    // keyboard, say which, small, in a corner (a phone never shows it).
    std::string hints;
    for (ObjectRef r : keyHints ? world_.order() : std::vector<ObjectRef>{}) {
        const Object* o = world_.get(r);
        if (!o || !o->holdKey || o->holdKey->hint.empty() || !world_.activeInScene(r)) continue;
        // Several buttons with the same hint show it once.
        if (hints.find(o->holdKey->hint) != std::string::npos) continue;
        hints += (hints.empty() ? "" : "    ") + o->holdKey->hint;
    }
    if (!hints.empty()) {
        // On a dark strip about as wide as the text, so it reads over sky and ground alike.
        auto letters = std::count_if(hints.begin(), hints.end(), [](char c) { return (c & 0xC0) != 0x80; });
        // At the bottom centre, between the hold buttons and clear of the panels at the top.
        Rect safe = layout_.safeRect();
        // Twenty letters at scale 1 make a strip 20 * 10.5 + 20 = 230 wide, the extra 20 being the
        // margin on both sides of the text.
        float stripWidth = std::min(static_cast<float>(letters) * 10.5f * s + 20 * s, safe.w - 16 * s);
        float x = safe.x + (safe.w - stripWidth) / 2, y = safe.y + safe.h - 34 * s;
        frame.ui.push_back({render::UiDraw::Kind::Rect, x, y, stripWidth, 28 * s, {0.05f, 0.06f, 0.1f, 0.6f}, 0, {}, 0, {}});
        frame.ui.push_back({render::UiDraw::Kind::Text, x + 10 * s, y + 1 * s, stripWidth - 20 * s, 26 * s, {1, 1, 1, 1}, 0, hints,
                            18 * s, render::Align::Left});
    }
    // Immediate-mode drawings: lower orders over higher ones, in call order within one order.
    std::vector<ScreenDraw> draws = screenDraws_;
    std::stable_sort(draws.begin(), draws.end(), [](const ScreenDraw& a, const ScreenDraw& b) { return a.order > b.order; });
    for (const ScreenDraw& d : draws) {
        frame.ui.push_back({render::UiDraw::Kind::Rect, d.rect.x, d.rect.y, d.rect.w, d.rect.h, toGlm(d.tint), 0, {}, 0, {}});
        wanted.push_back({true, frame.ui.size() - 1, d.sprite});
    }
    std::vector<Sprite> sprites;
    for (const Wanted& w : wanted) sprites.push_back(w.sprite);
    assets_.makeTextures(sprites);
    for (const Wanted& w : wanted) (w.ui ? frame.ui[w.index].texture : frame.sprites[w.index].texture) = assets_.texture(w.sprite);
    // Called last, when the game's own draws and their textures are already in the frame.
    ads_.draw(frame, layout_.width(), layout_.height(), layout_.safeRect(), s);
}

}  // namespace bt::engine

// The looks as the game sees them (platform/rendering.h, platform/widgets.h): materials,
// sprites, the camera, immediate-mode drawing, texts, images and scrollbars. Changes are
// traced only when they change something.
namespace bt {

using engine::here;
using engine::Trace;

namespace {
// Looks the object up anew on each call. The callers below check both the result and the part they
// need, so a call on an object without that part changes nothing or returns a plain default.
engine::Object* get(ObjectRef r) { return here().object(r); }

void traceColour(const engine::Object& o, Colour c) {
    here().emit("colour", Trace::Event().str("object", o.name).vec("rgba", {c.r, c.g, c.b, c.a}));
}

void traceSprite(const engine::Object& o, Sprite s) {
    here().emit("sprite", Trace::Event().str("object", o.name).str("sprite", here().assets ? here().assets->spriteName(s) : ""));
}
}  // namespace

Colour materialColour(ObjectRef object) {
    const engine::Object* o = get(object);
    return o && o->mesh ? o->mesh->colour : colours::white;
}

void setMaterialColour(ObjectRef object, Colour colour) {
    engine::Object* o = get(object);
    if (!o || !o->mesh || o->mesh->colour == colour) return;
    o->mesh->colour = colour;
    traceColour(*o, colour);
}

void setSelectionOutline(ObjectRef object) {
    // One reference is kept, so a new object replaces the last one. It shows only while that
    // object is active and has a mesh.
    if (here().frames) here().frames->outlined = object;
}

void leaveFadingCopy(ObjectRef object, float seconds) {
    // The mesh, matrix and colour are read during this call, so it has to come while the object
    // still exists; later changes to the object do not reach the copy.
    if (here().frames) here().frames->addFadingCopy(object, seconds);
}

void setDisplayedSprite(ObjectRef object, Sprite sprite) {
    engine::Object* o = get(object);
    if (!o || !o->sprite || o->sprite->sprite == sprite) return;
    o->sprite->sprite = sprite;
    traceSprite(*o, sprite);
}

void setSpriteVisible(ObjectRef object, bool visible) {
    if (engine::Object* o = get(object); o && o->sprite) o->sprite->visible = visible;
}

ObjectRef currentCamera() { return here().layout ? here().layout->currentCamera() : ObjectRef{}; }

float fieldOfView(ObjectRef camera) {
    const engine::Object* o = get(camera);
    return o && o->camera ? o->camera->fieldOfView : 0.f;
}

void setFieldOfView(ObjectRef camera, float degrees) {
    engine::Object* o = get(camera);
    if (!o || !o->camera || o->camera->fieldOfView == degrees) return;
    o->camera->fieldOfView = degrees;
    here().emit("fov", Trace::Event().str("object", o->name).num("value", degrees));
}

// The tint and order are state on the FrameBuilder, not arguments of drawScreenSprite, so they
// have to be set before the draw they are meant for.
Colour drawTint() { return here().frames ? here().frames->drawTint : colours::white; }
void setDrawTint(Colour tint) { if (here().frames) here().frames->drawTint = tint; }
void setDrawOrder(int order) { if (here().frames) here().frames->drawOrder = order; }
void drawScreenSprite(Rect pixels, Sprite sprite) { if (here().frames) here().frames->addScreenDraw(pixels, sprite); }
int screenWidth() { return here().layout ? here().layout->width() : 0; }
int screenHeight() { return here().layout ? here().layout->height() : 0; }

// Widgets: texts, images and scrollbars.

std::string widgetText(ObjectRef text) {
    const engine::Object* o = get(text);
    return o && o->text ? o->text->text : std::string();
}

void setWidgetText(ObjectRef text, std::string_view utf8) {
    engine::Object* o = get(text);
    if (!o || !o->text || o->text->text == utf8) return;
    engine::TextPart& t = *o->text;
    if (t.crossfade > 0) {
        // Fades from what shows now; a blank keeps the words it cleared, so the next text
        // fades from them.
        double now = here().clock();
        // With a cross-fade of 1, text A cleared at 10 and B set at 10.2, the blank is still
        // showing: before stays A, and B fades in over it. Set at 11.5, the blank has run its
        // time, before becomes empty and B fades in from nothing. This must be worked out before
        // changedAt is overwritten.
        bool blankShowing = t.text.empty() && now - t.changedAt < t.crossfade;
        if (!blankShowing) t.before = t.text;
        t.changedAt = now;
    }
    t.text = utf8;
    here().emit("text", Trace::Event().str("object", o->name).str("text", utf8));
}

void setTextEnabled(ObjectRef text, bool enabled) {
    // Leaves changedAt alone, so a cross-fade goes on running while the text is hidden.
    if (engine::Object* o = get(text); o && o->text) o->text->enabled = enabled;
}

void setTextColour(ObjectRef text, Colour colour) {
    engine::Object* o = get(text);
    if (!o || !o->text || o->text->colour == colour) return;
    o->text->colour = colour;
    traceColour(*o, colour);
}

// Searches depth first, the object itself before its children and each child's whole subtree
// before the next child. Inactive objects and disabled texts are found too.
ObjectRef firstTextIn(ObjectRef object) {
    const engine::Object* o = get(object);
    if (!o) return {};
    if (o->text) return object;
    for (ObjectRef child : o->children)
        if (ObjectRef found = firstTextIn(child)) return found;
    return {};
}

Colour imageColour(ObjectRef image) {
    const engine::Object* o = get(image);
    return o && o->image ? o->image->colour : colours::white;
}

void setImageColour(ObjectRef image, Colour colour) {
    engine::Object* o = get(image);
    if (!o || !o->image || o->image->colour == colour) return;
    o->image->colour = colour;
    traceColour(*o, colour);
}

void setImageSprite(ObjectRef image, Sprite sprite) {
    engine::Object* o = get(image);
    if (!o || !o->image || o->image->sprite == sprite) return;
    o->image->sprite = sprite;
    // Under an override the new sprite is stored but not seen, so nothing is traced until it
    // shows.
    if (!o->image->overrideSprite.id) traceSprite(*o, sprite);
}

void setImageOverrideSprite(ObjectRef image, Sprite sprite) {
    engine::Object* o = get(image);
    if (!o || !o->image || o->image->overrideSprite == sprite) return;
    o->image->overrideSprite = sprite;
    // Clearing the override brings the image's own sprite back, so that is the one traced.
    traceSprite(*o, sprite.id ? sprite : o->image->sprite);
}

void setImageEnabled(ObjectRef image, bool enabled) {
    if (engine::Object* o = get(image); o && o->image) o->image->enabled = enabled;
}

float scrollPosition(ObjectRef scrollbar) {
    const engine::Object* o = get(scrollbar);
    return o && o->scrollbar ? o->scrollbar->position : 0.f;
}

void setScrollPosition(ObjectRef scrollbar, float position) {
    // The part's snap() has the last word on the value, so scrollPosition() may read back
    // something other than what was passed in.
    if (engine::Object* o = get(scrollbar); o && o->scrollbar) o->scrollbar->position = o->scrollbar->snap(position);
}

void setScrollHandleSize(ObjectRef scrollbar, float size) {
    if (engine::Object* o = get(scrollbar); o && o->scrollbar) o->scrollbar->handleSize = std::clamp(size, 0.f, 1.f);
}

}  // namespace bt

// The scene's light and sky, set as content (platform/content.h).
namespace bt::content {

void setLightDirection(Vec3 towards) {
    // Without a FrameBuilder the value is dropped, not kept for later, so the frames must exist
    // before the light is set.
    if (engine::here().frames) engine::here().frames->setLight(engine::toGlm(towards));
}
void setSkyColour(Colour colour) {
    if (engine::here().frames) engine::here().frames->setSky(colour);
}

}  // namespace bt::content

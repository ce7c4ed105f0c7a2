// Widgets as the game sees them: texts, images and scrollbars.
// Changes are traced only when they change something.
#include "engine/core/traced_looks.h"
#include "platform/widgets.h"

#include <algorithm>

namespace bt {

using engine::here;
using engine::Trace;
using engine::traceColour;
using engine::traceSprite;

namespace {
engine::Object* get(ObjectRef r) { return here().object(r); }
}  // namespace

std::string widgetText(ObjectRef text) {
    const engine::Object* o = get(text);
    return o && o->text ? o->text->text : std::string();
}

// Setting the text already held returns early, so it neither restarts a crossfade nor adds a trace
// event.
void setWidgetText(ObjectRef text, std::string_view utf8) {
    engine::Object* o = get(text);
    if (!o || !o->text || o->text->text == utf8) return;
    engine::TextPart& t = *o->text;
    if (t.crossfade > 0) {
        // Fades from what shows now; a blank keeps the words it cleared, so the next text
        // fades from them.
        double now = here().clock();
        // With a crossfade of 0.5, "A" cleared at 10 and "B" set at 10.2 fades from "A". Set at
        // 10.8, the blank has fully taken over and "B" fades in from nothing.
        bool blankShowing = t.text.empty() && now - t.changedAt < t.crossfade;
        if (!blankShowing) t.before = t.text;
        t.changedAt = now;
    }
    // Must follow the block above, which still needs the old text to fill before.
    t.text = utf8;
    here().emit("text", Trace::Event().str("object", o->name).str("text", utf8));
}

void setTextEnabled(ObjectRef text, bool enabled) {
    if (engine::Object* o = get(text); o && o->text) o->text->enabled = enabled;
}

// Searches depth first: the object itself, then each child with everything beneath it before the
// next child. A disabled text is found too.
ObjectRef firstTextIn(ObjectRef object) {
    const engine::Object* o = get(object);
    if (!o) return {};
    if (o->text) return object;
    for (ObjectRef child : o->children)
        if (ObjectRef found = firstTextIn(child)) return found;
    return {};
}

// White is also the answer when there is no image to ask.
Colour imageColour(ObjectRef image) {
    const engine::Object* o = get(image);
    return o && o->image ? o->image->colour : colours::white;
}

void setImageColour(ObjectRef image, Colour colour) {
    engine::Object* o = get(image);
    if (!o || !o->image || o->image->colour == colour) return;
    o->image->colour = colour;
    traceColour(here(), *o, colour);
}

void setImageSprite(ObjectRef image, Sprite sprite) {
    engine::Object* o = get(image);
    if (!o || !o->image || o->image->sprite == sprite) return;
    o->image->sprite = sprite;
    // While an override is set it hides this sprite, so the look has not changed and nothing is
    // traced. The new sprite is still stored and shows once the override is cleared.
    if (!o->image->overrideSprite.id) traceSprite(here(), *o, sprite);
}

void setImageOverrideSprite(ObjectRef image, Sprite sprite) {
    engine::Object* o = get(image);
    if (!o || !o->image || o->image->overrideSprite == sprite) return;
    o->image->overrideSprite = sprite;
    // Id 0 clears the override, and the trace then names the image's own sprite, since that is
    // what shows again.
    traceSprite(here(), *o, sprite.id ? sprite : o->image->sprite);
}

void setImageEnabled(ObjectRef image, bool enabled) {
    if (engine::Object* o = get(image); o && o->image) o->image->enabled = enabled;
}

float scrollPosition(ObjectRef scrollbar) {
    const engine::Object* o = get(scrollbar);
    return o && o->scrollbar ? o->scrollbar->position : 0.f;
}

void setScrollPosition(ObjectRef scrollbar, float position) {
    // The scrollbar's snap decides the value kept, so scrollPosition may return something other
    // than what was passed in.
    if (engine::Object* o = get(scrollbar); o && o->scrollbar) o->scrollbar->position = o->scrollbar->snap(position);
}

void setScrollHandleSize(ObjectRef scrollbar, float size) {
    // A fraction from 0 to 1: a size of 1.4 is kept as 1.
    if (engine::Object* o = get(scrollbar); o && o->scrollbar) o->scrollbar->handleSize = std::clamp(size, 0.f, 1.f);
}

}  // namespace bt

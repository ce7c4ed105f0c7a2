/*
 * Each maker here creates an object under its parent, gives it a layout, then adds a picture or
 * text. The buttons start from imageWidget and add press handling, and captionButton puts a
 * textWidget inside an imageButton. What comes back is the outer object, so a caller can attach
 * more to it.
 */
#include "scenes/widget_kit.h"

#include "scenes/assets/library.h"

namespace bt::scenes {

using namespace content;

// Using one point for both keeps a widget inside its corner: {1, 1} with offset {-24, -24} puts
// its bottom right corner 24 in from the parent's.
Layout placed(Vec2 at, Vec2 offset, Vec2 size) { return Layout{at, at, offset, size, false}; }
Layout placed(Vec2 anchor, Vec2 pivot, Vec2 offset, Vec2 size) { return Layout{anchor, pivot, offset, size, false}; }

ObjectRef imageWidget(std::string_view name, ObjectRef parent, const Layout& layout, Sprite sprite, Colour colour) {
    ObjectRef o = createObject(name, parent);
    addWidget(o, layout);
    addImage(o, sprite, colour);
    return o;
}

ObjectRef imageButton(std::string_view name, ObjectRef parent, const Layout& layout, Sprite sprite, Colour colour,
                      std::function<void()> onClick) {
    ObjectRef b = imageWidget(name, parent, layout, sprite, colour);
    addButton(b, std::move(onClick));
    return b;
}

ObjectRef backKey(const Layout& layout) {
    ObjectRef b = imageWidget("GeriTusu", {}, layout, assets::library().back);
    addKeyButton(b, "escape");
    return b;
}

ObjectRef textWidget(std::string_view name, ObjectRef parent, const Layout& layout, std::string text, float fontPixels,
                     Colour colour, TextAlign align) {
    ObjectRef o = createObject(name, parent);
    addWidget(o, layout);
    addText(o, std::move(text), fontPixels, colour, align);
    return o;
}

// A 200 by 100 button gets a 176 by 70 caption centred 45 down, so it covers 10 to 80. The width
// must exceed 24 to leave the caption any room.
ObjectRef captionButton(std::string_view name, ObjectRef parent, const Layout& layout, Colour colour,
                        std::string_view caption, std::string text, float fontPixels, std::function<void()> onClick,
                        Colour textColour) {
    ObjectRef b = imageButton(name, parent, layout, assets::library().button, colour, std::move(onClick));
    // The picture's lip takes its lowest part; the caption sits on the face above it.
    textWidget(caption, b, Layout{{0.5f, 0.45f}, {0.5f, 0.5f}, {}, {layout.size.x - 24, layout.size.y * 0.7f}, false},
               std::move(text), fontPixels, textColour);
    return b;
}

}  // namespace bt::scenes

#pragma once
// What the renderer shows of an object, the current camera, and immediate-mode drawing
// over the screen (only from a Behaviour's onDraw step).
#include "platform/objects.h"
#include "platform/types.h"

#include <cstdint>

namespace bt {

// A picture registered by the scene; 0 = none.
struct Sprite {
    std::uint32_t id = 0;
    bool operator==(const Sprite&) const = default;
};

// The object's own material colour (a copy private to the object); white when it has none.
Colour materialColour(ObjectRef object);
void setMaterialColour(ObjectRef object, Colour colour);

// Rings the object's mesh with a bright outline, seen even where other objects hide
// part of it; one object at a time (a new one takes it over, none clears it). It leaves
// the material colour alone and ends with the object or its scene.
void setSelectionOutline(ObjectRef object);

// Shows the object's mesh where it stands now, dissolving over seconds: for display only,
// it is no object (nothing finds, touches or traces it) and ends with the scene.
void leaveFadingCopy(ObjectRef object, float seconds);

// Objects that display a sprite in the world.
void setDisplayedSprite(ObjectRef object, Sprite sprite);
void setSpriteVisible(ObjectRef object, bool visible);

// The camera the scene is drawn with; none when the scene has none.
ObjectRef currentCamera();
float fieldOfView(ObjectRef camera);  // vertical, degrees; 0 for none
void setFieldOfView(ObjectRef camera, float degrees);

// Immediate-mode drawing state, as in the draw step: a tint and a draw order (lower
// values are drawn over higher ones).
Colour drawTint();
void setDrawTint(Colour tint);
void setDrawOrder(int order);
// Draws a sprite stretched over a rectangle in screen pixels with the current tint.
void drawScreenSprite(Rect pixels, Sprite sprite);
// The drawable size in pixels; a headless run reports 1280x720, and 0 when no game runs.
int screenWidth();
int screenHeight();

}  // namespace bt

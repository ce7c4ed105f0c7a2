#pragma once
// Interface widgets, each a component of a scene object. Operations on an object
// without that component do nothing and return neutral values.
#include "platform/objects.h"
#include "platform/rendering.h"
#include "platform/types.h"

#include <string>
#include <string_view>

namespace bt {

// Text widgets.
std::string widgetText(ObjectRef text);
void setWidgetText(ObjectRef text, std::string_view utf8);
void setTextEnabled(ObjectRef text, bool enabled);
// The colour the text is drawn in (a world text's too).
void setTextColour(ObjectRef text, Colour colour);
// The first text widget on the object or, depth first, on its children; none if none.
ObjectRef firstTextIn(ObjectRef object);

// Image widgets.
Colour imageColour(ObjectRef image);
void setImageColour(ObjectRef image, Colour colour);
void setImageSprite(ObjectRef image, Sprite sprite);
// A sprite shown in place of the normal one (none restores the normal one).
void setImageOverrideSprite(ObjectRef image, Sprite sprite);
void setImageEnabled(ObjectRef image, bool enabled);

// Scrollbars: position 0..1, snapped to the scrollbar's steps when it has any.
float scrollPosition(ObjectRef scrollbar);
void setScrollPosition(ObjectRef scrollbar, float position);
void setScrollHandleSize(ObjectRef scrollbar, float size);  // 0..1 of the track

}  // namespace bt

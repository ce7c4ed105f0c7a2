#pragma once
// Widget building blocks shared by the bomb menu and the bomb match.
#include "platform/content.h"

#include <functional>
#include <string>
#include <string_view>

namespace bt::scenes {

// A widget at a point of its parent: anchor and pivot given as one point (0..1 from the top left).
content::Layout placed(Vec2 at, Vec2 offset, Vec2 size);
content::Layout placed(Vec2 anchor, Vec2 pivot, Vec2 offset, Vec2 size);

ObjectRef imageWidget(std::string_view name, ObjectRef parent, const content::Layout& layout, Sprite sprite,
                      Colour colour = {});
ObjectRef textWidget(std::string_view name, ObjectRef parent, const content::Layout& layout, std::string text,
                     float fontPixels, Colour colour, content::TextAlign align = content::TextAlign::Centre);
// A tinted button picture with a caption child named caption.
ObjectRef captionButton(std::string_view name, ObjectRef parent, const content::Layout& layout, Colour colour,
                        std::string_view caption, std::string text, float fontPixels, std::function<void()> onClick,
                        Colour textColour = colours::white);

}  // namespace bt::scenes

#pragma once
// The widgets every scene builds its interface from, and the one palette they are
// tinted with.
#include "platform/content.h"

#include <functional>
#include <string>
#include <string_view>

namespace bt::scenes {

namespace palette {
inline constexpr Colour go{0.22f, 0.68f, 0.32f, 1};         // start a match: "OyunaBasla", "Siz VS PC"
inline constexpr Colour elsewhere{0.2f, 0.45f, 0.85f, 1};   // to another menu or mode
inline constexpr Colour inactive{0.55f, 0.55f, 0.58f, 0.85f};
inline constexpr Colour inactiveText{0.86f, 0.86f, 0.88f, 0.8f};
inline constexpr Colour track{0.1f, 0.1f, 0.14f, 0.7f};    // scrollbar and loading bar
inline constexpr Colour panelDark{0.08f, 0.09f, 0.13f, 0.75f};  // clock and score panels
inline constexpr Colour panelSlate{0.16f, 0.2f, 0.28f, 0.9f};   // instructions and result dialog
inline constexpr Colour lightText{1, 0.97f, 0.9f, 1};
inline constexpr Colour darkText{0.18f, 0.12f, 0.06f, 1};   // on cream buttons
inline constexpr Colour signBoard{1.f, 0.949f, 0.82f, 1};   // the classic turn sign's painted face (its picture)
inline constexpr Colour signInk{0.2f, 0.1f, 0.05f, 1};
inline constexpr Colour signFrame{0.5f, 0.3f, 0.15f, 1};    // its wooden frame and posts
inline constexpr Colour cream{0.98f, 0.86f, 0.55f, 1};      // the tower scenes' buttons
inline constexpr Colour amber{1, 0.82f, 0.3f, 1};           // the match clock and its star
inline constexpr Colour gold{1, 0.86f, 0.35f, 1};           // the banked score in the menu
inline constexpr Colour hurry{0.86f, 0.16f, 0.12f, 0.94f};
inline constexpr Colour replay{0.95f, 0.55f, 0.15f, 1};
inline constexpr Colour messageInk{0.14f, 0.18f, 0.28f, 1};
inline constexpr Colour scrim{0.02f, 0.03f, 0.08f, 0.55f};  // dims the scene under a result card
inline constexpr Colour cardSlate{0.13f, 0.16f, 0.24f, 1};  // result cards: opaque, so their text always reads
}  // namespace palette

// A widget at a point of its parent: anchor and pivot given as one point (0..1 from the top left).
content::Layout placed(Vec2 at, Vec2 offset, Vec2 size);
content::Layout placed(Vec2 anchor, Vec2 pivot, Vec2 offset, Vec2 size);

ObjectRef imageWidget(std::string_view name, ObjectRef parent, const content::Layout& layout, Sprite sprite,
                      Colour colour = {});
// An image that takes presses; onClick, when given, runs when a press on it ends over it.
ObjectRef imageButton(std::string_view name, ObjectRef parent, const content::Layout& layout, Sprite sprite,
                      Colour colour = {}, std::function<void()> onClick = {});
ObjectRef textWidget(std::string_view name, ObjectRef parent, const content::Layout& layout, std::string text,
                     float fontPixels, Colour colour, content::TextAlign align = content::TextAlign::Centre);
// "GeriTusu": the back key on the screen, for phones that have none; it does exactly what
// the back key does in its scene.
ObjectRef backKey(const content::Layout& layout);

// A tinted button picture with a caption child named caption.
ObjectRef captionButton(std::string_view name, ObjectRef parent, const content::Layout& layout, Colour colour,
                        std::string_view caption, std::string text, float fontPixels, std::function<void()> onClick,
                        Colour textColour = colours::white);

}  // namespace bt::scenes

// The window's failure path and how SDL input turns into the game's plain events.
#include "tests/render/offscreen.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace bt::sdl {
namespace {

using Type = WindowEvent::Type;

TEST(Window, WithoutADisplayCreateFailsWithAMessage) {
    // Set before create, since SDL reads the variable when its video part starts; the final 1
    // replaces a value that is already there.
    setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    Window window;
    std::string message;
    EXPECT_FALSE(window.create("test", 160, 90, message));
    EXPECT_FALSE(window.isOpen());
    EXPECT_NE(message.find("no display"), std::string::npos) << message;
    EXPECT_TRUE(window.pollEvents().empty());
    // Starting from -1 shows that size really writes 0 for a window that never opened, rather than
    // leaving the argument alone.
    int w = -1, h = -1;
    window.size(w, h);
    EXPECT_EQ(w, 0);
    EXPECT_TRUE(window.readPixels().empty());
    EXPECT_EQ(window.rendererName(), "");
}

// SDL copies the event into its queue, so a temporary may be passed. It returns 1 only when the
// event was queued, 0 when a filter dropped it. A failed ASSERT here leaves this helper, not the
// test that called it.
void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

// SDL gives finger positions as fractions of the window, 0 to 1, not as pixels. The touch device
// is the same for all, so fingers differ by id alone.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A repeat other than 0 marks a key press that the system generated because the key is held down.
SDL_Event key(Uint32 type, SDL_Keycode sym, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = scancode;
    e.key.repeat = repeat;
    return e;
}

// Fills the button part of the event, so it suits button presses and releases, not motion.
// Positions are in window units, unlike those of a finger.
SDL_Event mouse(Uint32 type, Sint32 x, Sint32 y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

TEST(Window, EachFingerIsItsOwnPointerInDrawablePixels) {
    BT_OPEN_OFFSCREEN_OR_SKIP(gl, 160, 90);
    // Empties the queue of whatever opening the window left there, so that the count and the
    // indices below cover the pushed events alone.
    gl->window.pollEvents();
    push(finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
    push(finger(SDL_FINGERDOWN, 5, 0.1f, 0.9f));
    push(finger(SDL_FINGERMOTION, 77, 0.75f, 0.5f));
    push(finger(SDL_FINGERUP, 77, 0.75f, 0.5f));
    push(finger(SDL_FINGERDOWN, 9, 0.f, 0.f));  // takes the slot the first finger left
    push(finger(SDL_FINGERUP, 5, 0.1f, 0.9f));
    const auto events = gl->window.pollEvents();
    ASSERT_EQ(events.size(), 6u);
    // Positions are scaled by the 160 by 90 window: 0.5 * 160 = 80 and 0.25 * 90 = 22.5. Pointer
    // numbers start at 1000 and come from the lowest free slot, not from SDL's id: finger 77 gets
    // 1000 and finger 5 gets 1001. Once 77 lifts, finger 9 gets 1000 while 5 keeps 1001 until its
    // release.
    const struct {
        Type type;
        int pointer;
        float x, y;
    } expected[] = {{Type::PointerDown, 1000, 80, 22.5f}, {Type::PointerDown, 1001, 16, 81},
                    {Type::PointerMove, 1000, 120, 45},   {Type::PointerUp, 1000, 120, 45},
                    {Type::PointerDown, 1000, 0, 0},      {Type::PointerUp, 1001, 16, 81}};
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].type, expected[i].type);
        EXPECT_EQ(events[i].pointer, expected[i].pointer);
        EXPECT_FLOAT_EQ(events[i].x, expected[i].x);
        EXPECT_FLOAT_EQ(events[i].y, expected[i].y);
    }
}

TEST(Window, MouseIsPointerZeroAndTouchCopiesOfItAreDropped) {
    BT_OPEN_OFFSCREEN_OR_SKIP(gl, 160, 90);
    gl->window.pollEvents();
    push(mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    // SDL marks mouse events it makes up from touches with this id; letting them through would
    // report one touch twice, as a finger and as the mouse.
    push(mouse(SDL_MOUSEBUTTONDOWN, 30, 40, SDL_TOUCH_MOUSEID));
    SDL_Event right = mouse(SDL_MOUSEBUTTONDOWN, 1, 2);
    right.button.button = SDL_BUTTON_RIGHT;
    push(right);
    push(mouse(SDL_MOUSEBUTTONUP, 12, 22));
    const auto events = gl->window.pollEvents();
    // Four events went in; the touch copy and the right button leave no trace, not even an empty
    // event.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, Type::PointerDown);
    EXPECT_EQ(events[0].pointer, 0);
    EXPECT_FLOAT_EQ(events[0].x, 10);
    EXPECT_FLOAT_EQ(events[0].y, 20);
    EXPECT_EQ(events[1].type, Type::PointerUp);
    EXPECT_FLOAT_EQ(events[1].x, 12);
}

TEST(Window, KeysArriveByTheGamesNames) {
    BT_OPEN_OFFSCREEN_OR_SKIP(gl, 160, 90);
    gl->window.pollEvents();
    // Several keys may share one name, as the two plus keys do. The row with an unknown key code
    // can only be named by its scancode, so both have to be looked at.
    const struct {
        SDL_Keycode sym;
        SDL_Scancode scancode;
        const char* name;
    } keys[] = {
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, "escape"}, {SDLK_AC_BACK, SDL_SCANCODE_AC_BACK, "escape"},
        {SDLK_UNKNOWN, SDL_SCANCODE_AC_BACK, "escape"}, {SDLK_LEFT, SDL_SCANCODE_LEFT, "left"},
        {SDLK_RIGHT, SDL_SCANCODE_RIGHT, "right"},    {SDLK_UP, SDL_SCANCODE_UP, "up"},
        {SDLK_DOWN, SDL_SCANCODE_DOWN, "down"},       {SDLK_EQUALS, SDL_SCANCODE_EQUALS, "plus"},
        {SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, "plus"}, {SDLK_MINUS, SDL_SCANCODE_MINUS, "minus"},
        {SDLK_q, SDL_SCANCODE_Q, "q"},                {SDLK_7, SDL_SCANCODE_7, "7"},
    };
    for (const auto& k : keys) {
        push(key(SDL_KEYDOWN, k.sym, k.scancode));
        push(key(SDL_KEYDOWN, k.sym, k.scancode, 1));  // held: repeats are dropped
        push(key(SDL_KEYUP, k.sym, k.scancode));
    }
    push(key(SDL_KEYDOWN, SDLK_F11, SDL_SCANCODE_F11));  // full screen, not a game key
    push(key(SDL_KEYUP, SDLK_F11, SDL_SCANCODE_F11));
    // A key without a name in the game yields no event at all.
    push(key(SDL_KEYDOWN, SDLK_F5, SDL_SCANCODE_F5));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    const auto events = gl->window.pollEvents();
    // Twelve keys give a press and a release each, plus the quit: 12 * 2 + 1 = 25, out of 40
    // events pushed.
    ASSERT_EQ(events.size(), std::size(keys) * 2 + 1);
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        SCOPED_TRACE(keys[i].name);
        // Order is kept, so key i has its press at 2 * i and its release right after it.
        EXPECT_EQ(events[2 * i].type, Type::KeyDown);
        EXPECT_EQ(events[2 * i].key, keys[i].name);
        EXPECT_EQ(events[2 * i + 1].type, Type::KeyUp);
        EXPECT_EQ(events[2 * i + 1].key, keys[i].name);
    }
    EXPECT_EQ(events.back().type, Type::Quit);
}

TEST(Window, SizeAndBackgroundChangesArriveAsTheirOwnEvents) {
    BT_OPEN_OFFSCREEN_OR_SKIP(gl, 160, 90);
    gl->window.pollEvents();
    // Hidden counts as minimised, shown or maximised as restored: neither draws while away.
    // Uncovered contents come as their own event: they are drawn again.
    for (Uint8 change : {SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                         SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_MINIMIZED,
                         SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_EXPOSED}) {
        // The event's own size fields stay zero, so the 160 by 90 expected below has to come from
        // the window itself.
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = change;
        push(e);
    }
    // A phone sends these in place of window events when the app leaves or returns to the front;
    // they map to the same pair.
    for (Uint32 phone : {SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERFOREGROUND}) {
        SDL_Event e{};
        e.type = phone;
        push(e);
    }
    const auto events = gl->window.pollEvents();
    // Eight window changes and two phone events, one for one: none is merged or dropped, even
    // where two neighbours mean the same kind of change.
    ASSERT_EQ(events.size(), 10u);
    EXPECT_EQ(events[0].type, Type::Resized);
    EXPECT_FLOAT_EQ(events[0].x, 160);
    EXPECT_FLOAT_EQ(events[0].y, 90);
    // Starts at the second event, since the resize was checked above with its size; hence the i -
    // 1 in the loop.
    const Type expected[] = {Type::Minimised, Type::Restored, Type::Minimised, Type::Restored, Type::Minimised,
                             Type::Restored,  Type::Exposed,  Type::Minimised, Type::Restored};
    for (std::size_t i = 1; i < events.size(); ++i) EXPECT_EQ(events[i].type, expected[i - 1]) << i;
}

}  // namespace
}  // namespace bt::sdl

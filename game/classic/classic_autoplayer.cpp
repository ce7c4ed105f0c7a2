#include "game/classic/classic_autoplayer.h"

#include "game/classic/ilerihareket2.h"
#include "game/classic/kuphareket2.h"
#include "game/classic/tekraroyna.h"
#include "game/free/anladimbutonu.h"
#include "platform/objects.h"
#include "platform/time.h"
#include "platform/transforms.h"

namespace bt {

namespace {
using T = tekraroyna;
constexpr float readingTime = 1.0f;   // before the instructions are dismissed
constexpr float thinkingTime = 0.6f;  // after the sign has come to rest
constexpr float giveUpAfter = 3.0f;   // a push that records no fall by then is let go
constexpr float replayAfter = 2.5f;
}  // namespace

void ClassicAutoplayer::onCreate() { sceneStart_ = gameClock(); }

bool ClassicAutoplayer::alive(const Block& b) const { return static_cast<bool>(b.object); }

// A middle block of a full floor leaves the floor standing on both sides; failing that,
// a side block whose floor keeps its middle and other side.
const ClassicAutoplayer::Block* ClassicAutoplayer::choose() {
    std::vector<const Block*> middles, sides, rest;
    for (const Block& b : blocks) {
        if (!alive(b) || b.number < 1 || b.number > 51) continue;
        int first = (b.number - 1) / 3 * 3 + 1;
        int present = 0;
        for (const Block& m : blocks)
            if (m.number >= first && m.number < first + 3 && alive(m)) ++present;
        bool middle = b.number == first + 1;
        if (present == 3 && middle) middles.push_back(&b);
        else if (present == 3) sides.push_back(&b);
        else rest.push_back(&b);
    }
    for (auto* pool : {&middles, &sides, &rest})
        if (!pool->empty()) return (*pool)[static_cast<std::size_t>(random_.next(0, static_cast<int>(pool->size())))];
    return nullptr;
}

bool ClassicAutoplayer::signAtRest() const {
    for (const Block& b : blocks)
        if (alive(b)) return position(findObject("scoreboard")).y <= b.behaviour->tabelakonumAlt;
    return false;
}

void ClassicAutoplayer::stopPushing() {
    if (pushStart_ >= 0 && forward) forward->onRelease();
    pushStart_ = -1;
}

void ClassicAutoplayer::onFrame() {
    float now = gameClock();
    if (T::oyunbittidurumu == 1) {
        stopPushing();
        if (endSeen_ < 0) endSeen_ = now;
        if (now - endSeen_ > replayAfter && replay) replay->onPress();
        return;
    }
    if (!dismissed_ && now - sceneStart_ > readingTime && instructions) {
        instructions->onPress();
        dismissed_ = true;
    }
    if (pushStart_ >= 0) {
        if (T::bloksayisi != fallsAtPush_ || now - pushStart_ > giveUpAfter) stopPushing();
        return;
    }
    bool handedOver = T::sirakimde == 0 && !T::yukari && T::ikiblokdusmekontrolu == 0 && signAtRest();
    if (!handedOver) {
        readyAt_ = -1;
        return;
    }
    if (readyAt_ < 0) readyAt_ = now;
    if (now - readyAt_ < thinkingTime) return;
    const Block* b = choose();
    if (!b || !forward) return;
    b->behaviour->onPress();
    b->behaviour->onRelease();
    if (kuphareket2::x != b->object) return;
    forward->onPress();
    pushStart_ = now;
    fallsAtPush_ = T::bloksayisi;
    readyAt_ = -1;
}

}  // namespace bt

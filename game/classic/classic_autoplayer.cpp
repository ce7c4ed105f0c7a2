#include "game/classic/classic_autoplayer.h"

#include "game/classic/kuphareket2.h"
#include "game/classic/tekraroyna.h"
#include "game/tower_floors.h"
#include "platform/input.h"
#include "platform/objects.h"
#include "platform/time.h"
#include "platform/transforms.h"

namespace bt {

namespace {
using T = tekraroyna;
constexpr double readingTime = 1.0;   // before the instructions are dismissed
constexpr double thinkingTime = 0.6;  // after the sign has come to rest
constexpr float giveUpAfter = 3.0f;   // a push that records no fall by then is let go
constexpr double replayAfter = 2.5;

void tap(ObjectRef object) {
    pressAsPlayer(object);
    releaseAsPlayer(object);
}
}  // namespace

void ClassicAutoplayer::onCreate() { startRoutine(play()); }

// The turn is the player's once the sign, with its text, has sunk back to rest.
bool ClassicAutoplayer::handedOver() const {
    bool koltugunda = T::ikioyuncu == 1 ? koltuklar[static_cast<std::size_t>(T::sirakimde)] : T::sirakimde == 0;
    if (!koltugunda || T::yukari || T::ikiblokdusmekontrolu != 0) return false;
    for (const Block& b : blocks)
        if (const kuphareket2* k = behaviourOf<kuphareket2>(b.object))
            return position(findObject("scoreboard")).y <= k->tabelakonumAlt;
    return false;
}

// A middle block of a full floor leaves the floor standing on both sides; failing that,
// a side block whose floor keeps its middle and other side.
ObjectRef ClassicAutoplayer::choose() {
    std::vector<ObjectRef> middles, sides, rest;
    for (const Block& b : blocks) {
        if (!b.object || b.number < 1 || b.number > 51) continue;
        int first = (b.number - 1) / blocksPerFloor * blocksPerFloor + 1;
        int present = 0;
        for (const Block& m : blocks)
            if (m.number >= first && m.number < first + blocksPerFloor && m.object) ++present;
        bool middle = b.number == first + 1;
        if (present == blocksPerFloor && middle) middles.push_back(b.object);
        else if (present == blocksPerFloor) sides.push_back(b.object);
        else rest.push_back(b.object);
    }
    for (auto* pool : {&middles, &sides, &rest})
        if (!pool->empty()) return (*pool)[static_cast<std::size_t>(random_.next(0, static_cast<int>(pool->size())))];
    return {};
}

Routine ClassicAutoplayer::play() {
    co_await waitSeconds(readingTime);
    tap(instructions);
    while (T::oyunbittidurumu != 1) {
        if (!handedOver()) {
            co_await nextFrame();
            continue;
        }
        co_await waitSeconds(thinkingTime);
        ObjectRef block = handedOver() ? choose() : ObjectRef{};
        if (!block) {
            co_await nextFrame();
            continue;
        }
        tap(block);
        co_await nextFrame();  // by then the touch has gone through the input step
        if (kuphareket2::x != block) continue;
        pressAsPlayer(forward);
        int falls = T::bloksayisi;
        float start = gameClock();
        while (T::bloksayisi == falls && T::oyunbittidurumu != 1 && gameClock() - start <= giveUpAfter)
            co_await nextFrame();
        releaseAsPlayer(forward);
    }
    co_await waitSeconds(replayAfter);
    // A fallen tower's result dialog hides the replay button and offers its own.
    ObjectRef again = findObject("SonucTekrar");
    tap(again ? again : replay);
}

}  // namespace bt

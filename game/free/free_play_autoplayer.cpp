#include "game/free/free_play_autoplayer.h"

#include "game/classic/tekraroyna.h"
#include "game/tower_floors.h"
#include "platform/input.h"
#include "platform/objects.h"
#include "platform/time.h"
#include "platform/transforms.h"

#include <string>

namespace bt {

namespace {
using T = tekraroyna;
constexpr double readingTime = 1.0;   // before the instructions are dismissed
constexpr double settleTime = 1.0;    // after a landing, before the next touch
constexpr float giveUpAfter = 4.0f;   // a push that lands nothing by then is let go
constexpr double replayAfter = 2.5;
constexpr float outOfPlace = 0.15f;   // a block moved this far from home no longer stands in the tower

void tap(ObjectRef object) {
    pressAsPlayer(object);
    releaseAsPlayer(object);
}

std::string towerBlockName(int k) { return k == 0 ? std::string("Cube") : "Cube " + std::to_string(k); }
}  // namespace

void FreePlayAutoplayer::onCreate() {
    instructions_ = findObject("Anladımbutonu");
    forward_ = findObject("ilerihareket");
    replay_ = findObject("tekraroyna");
    for (int k = 0;; ++k) {
        ObjectRef b = findObject(towerBlockName(k));
        if (!b) break;
        tower_.push_back({b, position(b)});
    }
    startRoutine(play());
}

bool FreePlayAutoplayer::standing(const Block& b) const {
    return b.object && (position(b.object) - b.home).length() < outOfPlace;
}

// A middle block of a full floor leaves the floor standing on both sides; failing that,
// a side block beside its floor's middle; failing that, any block still in place. The top
// floor carries the blocks built on top and the balance check's block: it is left alone.
ObjectRef FreePlayAutoplayer::choose() {
    std::vector<ObjectRef> middles, sides, rest;
    std::size_t floors = tower_.size() / blocksPerFloor;
    for (std::size_t f = 0; f + 1 < floors; ++f) {
        const Block* floor = &tower_[blocksPerFloor * f];
        int present = standing(floor[0]) + standing(floor[1]) + standing(floor[2]);
        for (int i = 0; i < blocksPerFloor; ++i) {
            if (!standing(floor[i])) continue;
            if (present == 3 && i == 1) middles.push_back(floor[i].object);
            else if (i != 1 && (present == 3 || (present == 2 && standing(floor[1])))) sides.push_back(floor[i].object);
            else rest.push_back(floor[i].object);
        }
    }
    for (auto* pool : {&middles, &sides, &rest})
        if (!pool->empty()) return (*pool)[static_cast<std::size_t>(random_.next(0, static_cast<int>(pool->size())))];
    return {};
}

Routine FreePlayAutoplayer::play() {
    co_await waitSeconds(readingTime);
    tap(instructions_);
    while (T::oyunbittidurumu != 1) {
        co_await waitSeconds(settleTime);
        ObjectRef block = T::oyunbittidurumu != 1 ? choose() : ObjectRef{};
        if (!block) break;  // nothing left to push: start again
        tap(block);
        pressAsPlayer(forward_);
        int landings = T::bloksayisi;
        float start = gameClock();
        while (block && T::bloksayisi == landings && T::oyunbittidurumu != 1 && gameClock() - start <= giveUpAfter)
            co_await nextFrame();
        releaseAsPlayer(forward_);
    }
    co_await waitSeconds(replayAfter);
    // The fallen tower's result dialog hides the replay button and offers its own.
    ObjectRef again = findObject("SonucTekrar");
    tap(again ? again : replay_);
}

}  // namespace bt

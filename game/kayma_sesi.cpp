#include "game/kayma_sesi.h"

#include "platform/objects.h"
#include "platform/sound.h"
#include "platform/time.h"
#include "platform/transforms.h"

#include <cmath>

namespace bt {

namespace {
// A push moves a block 2 or 4 units a second; a block settling or nudged by a neighbour
// moves far slower, and one that falls moves down as fast as sideways.
constexpr float kaymaHizi = 1.f;   // units a second sideways, at least
constexpr float dususHizi = 0.5f;  // units a second down, at most
}  // namespace

void KaymaSesi::onCreate() {
    for (ObjectRef b : bloklar) onceki.push_back(position(b));
}

void KaymaSesi::onFrame() {
    float dt = frameTime();
    if (dt <= 0) return;
    bool kayiyor = false;
    for (std::size_t k = 0; k < bloklar.size(); ++k) {
        if (!bloklar[k]) continue;
        Vec3 simdi = position(bloklar[k]);
        Vec3 yol = simdi - onceki[k];
        onceki[k] = simdi;
        if (std::hypot(yol.x, yol.z) > kaymaHizi * dt && std::fabs(yol.y) < dususHizi * dt) kayiyor = true;
    }
    if (kayiyor && !isSoundPlaying(ses)) playSound(ses);
}

}  // namespace bt

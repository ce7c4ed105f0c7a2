/*
 * Takes a free-play block through touch, landing and replacement. A press selects it and re-arms
 * the shared landing count. The first ground contact after that swaps the landed block for an
 * effect and a fading copy, then builds a new one from the slot table and clears the selection;
 * further contacts only play the sound. Selection and count are shared by all blocks, so the block
 * that lands need not be the selected one.
 */
#include "game/free/kuphareket.h"

#include "game/classic/tekraroyna.h"
#include "game/tower_captions.h"
#include "game/tower_floors.h"
#include "platform/rendering.h"
#include "platform/sound.h"
#include "platform/transforms.h"
#include "platform/widgets.h"

namespace bt {

namespace {

struct Slot {
    float dx, dy, dz;
    bool turned;  // false: keeps the rotation of blokneredencikacak
    float yaw;
};

// Nine layers of three, centre slot first; each height is its own constant.
constexpr Slot slots[27] = {
    {0, 0, 0, false, 0},          {0, 0, 0.61f, false, 0},       {0, 0, -0.61f, false, 0},
    {0, 0.3f, 0, true, 90},       {0.61f, 0.3f, 0, true, 90},    {-0.61f, 0.3f, 0, true, 90},
    {0, 0.6f, 0, true, 0},        {0, 0.6f, -0.61f, true, 0},    {0, 0.6f, 0.61f, true, 0},
    {0, 0.9f, 0, true, 90},       {-0.61f, 0.9f, 0, true, 90},   {0.61f, 0.9f, 0, true, 90},
    {0, 1.2f, 0, true, 0},        {0, 1.2f, -0.61f, true, 0},    {0, 1.2f, 0.61f, true, 0},
    {0, 1.5f, 0, true, 90},       {-0.61f, 1.5f, 0, true, 90},   {0.61f, 1.5f, 0, true, 90},
    {0, 1.8f, 0, true, 0},        {0, 1.8f, -0.61f, true, 0},    {0, 1.8f, 0.61f, true, 0},
    {0, 2.1f, 0, true, 90},       {-0.61f, 2.1f, 0, true, 90},   {0.61f, 2.1f, 0, true, 90},
    {0, 2.4f, 0, true, 0},        {0, 2.4f, -0.61f, true, 0},    {0, 2.4f, 0.61f, true, 0},
};

constexpr Vec3 forward{0, 0, 1};

}  // namespace

void kuphareket::onCreate() {
    if (tekraroyna::dil != 0) showTowerCaptions(tekraroyna::dil);
}

void kuphareket::onPress() {
    x = self();
    setSelectionOutline(x);
    setMaterialColour(self(), colours::grey);
    playSound(click);
    // Without this the next contact would raise the count past 1 and nothing would be replaced.
    tekraroyna::ikiblokdusmekontrolu = 0;
}

void kuphareket::onRelease() { setMaterialColour(x, colours::white); }

void kuphareket::onContact(ObjectRef other) {
    if (!hasTag(other, "zemin")) return;
    if (tahtadusme) playSound(tahtadusme);
    tekraroyna::ikiblokdusmekontrolu += 1;
    if (tekraroyna::ikiblokdusmekontrolu == 1) {
        bloksil();
        blokolustur();
    }
}

void kuphareket::bloksil() {
    y = spawnCopy(efekt, position(self()), rotation(blokneredencikacak));
    moveAlongOwnAxes(y, forward);
    leaveFadingCopy(self(), landedBlockFadeSeconds);
    removeObject(self());
}

void kuphareket::blokolustur() {
    // From a count of 0, the fourth landing gives n = 4 and slots[3]: 0.3 above the base, yaw 90.
    // Past 27 nothing is built, but the count still rises, which the autoplayer takes as a
    // landing.
    int n = ++tekraroyna::bloksayisi;
    if (n < 1 || n > 27) return;
    const Slot& slot = slots[n - 1];
    Vec3 p{konumx + slot.dx, konumy + slot.dy, konumz + slot.dz};
    ObjectRef made = spawnCopy(blok, p, rotation(blokneredencikacak));
    x = made;
    // Placed rather than pushed: a body just made has no neighbours to shove, and a push
    // followed by the turn below would move its body twice.
    setPosition(made, position(made) + rotateVector(rotation(made), forward));
    // Turning comes last because the shift above follows the block's own rotation; turned first,
    // it would shift along another axis.
    if (slot.turned) setRotation(made, quatFromEuler({0, slot.yaw, 0}));
    x = {};
    setSelectionOutline(x);
}

}  // namespace bt

#pragma once
// A block of the free-play tower. Pressed, it becomes the selected block; after each
// press, the first block that lands on the ground is taken away and a new block is
// built into the next of the 27 slots on top of the tower.
#include "platform/behaviour.h"

namespace bt {

class kuphareket : public Behaviour {
public:
    inline static ObjectRef x;  // the selected block

    ObjectRef blok;                // template of the blocks built on top
    ObjectRef blokneredencikacak;  // its rotation goes to every new block and effect

    void onCreate() override;
    void onPress() override;
    void onRelease() override;
    void onContact(ObjectRef other) override;

    void bloksil();
    void blokolustur();

private:
    float konumx = 13.40709f;  // base position of the top slots
    float konumy = 5.543375f;
    float konumz = 4.31f;

public:
    ObjectRef click;       // sound source
    ObjectRef tahtadusme;  // sound source of the landing; may be none
    ObjectRef efekt;       // template of the effect where a block is taken away

private:
    ObjectRef y;  // the last effect made
};

}  // namespace bt

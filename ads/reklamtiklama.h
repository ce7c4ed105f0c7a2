#pragma once
// The promoted game's picture: a touch opens that game's store page.
#include "platform/behaviour.h"

namespace bt {

class reklamtiklama : public Behaviour {
public:
    void onPress() override;
};

}  // namespace bt

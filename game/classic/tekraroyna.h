#pragma once
// The replay button of the classic scenes: it resets their shared state, whose fields
// it carries under its own name (tekraroyna::dil, ...), and reloads the scene.
#include "platform/behaviour.h"
#include "shared/classic_state.h"

namespace bt {

class tekraroyna : public Behaviour, public KlasikDurum {
public:
    void onPress() override;
};

}  // namespace bt

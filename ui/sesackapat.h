#pragma once
// The music switch: each touch pauses or resumes the scene's background music and
// shows the matching picture on the switch. Every scene creation starts with music on.
#include "platform/behaviour.h"
#include "platform/rendering.h"

namespace bt {

class sesackapat : public Behaviour {
public:
    ObjectRef muzik;  // the music's sound source
    Sprite volumeoff;
    Sprite volumeon;

    void onCreate() override;
    void onPress() override;

private:
    bool muzikacik = true;
};

}  // namespace bt

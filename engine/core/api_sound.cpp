// Sound sources as the game sees them; every action is traced.
#include "engine/core/context.h"
#include "engine/core/sound_sources.h"
#include "platform/sound.h"

namespace bt {

using engine::here;
using engine::Trace;

// The reference goes on unchecked; without sound sources the call does nothing.
void playSound(ObjectRef source) { if (here().sounds) here().sounds->play(source); }
void pauseSound(ObjectRef source) { if (here().sounds) here().sounds->pause(source); }

void stopSound(ObjectRef source) {
    const engine::Context& c = here();
    engine::Object* o = c.object(source);
    if (!o || !o->sound || !c.sounds) return;
    // Traced before the stop, with the source's own volume. The event is written even when the
    // source was not playing.
    c.emit("sound", Trace::Event().str("object", o->name).str("action", "stop").num("value", o->sound->volume));
    c.sounds->stop(source);
}

void setSoundVolume(ObjectRef source, float volume) { if (here().sounds) here().sounds->setVolume(source, volume); }

// False for a missing object and for one without a sound part, as well as for a silent source.
bool isSoundPlaying(ObjectRef source) {
    const engine::Object* o = here().object(source);
    return o && o->sound && o->sound->playing;
}

}  // namespace bt

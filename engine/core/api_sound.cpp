// Sound sources as the game sees them; every action is traced.
#include "engine/core/running_engine.h"
#include "platform/sound.h"

namespace bt {

using engine::Engine;
using engine::Trace;

namespace {
// Hands sound actions to the running engine's sounds, while queries read the object's own sound
// part and give 0 or false when it has none.
engine::Object* get(ObjectRef r) { return engine::runningObject(r); }
Engine& eng() { return Engine::current(); }
}  // namespace

void playSound(ObjectRef source) { if (Engine::running()) eng().sounds().play(source); }
void pauseSound(ObjectRef source) { if (Engine::running()) eng().sounds().pause(source); }

void stopSound(ObjectRef source) {
    engine::Object* o = get(source);
    if (!o || !o->sound) return;
    // Emitted before the stop, with the volume held at this moment. An object without a sound part
    // has already returned and leaves no event, but a sound that is not playing still leaves one.
    eng().services().emit("sound", Trace::Event().str("object", o->name).str("action", "stop").num("value", o->sound->volume));
    eng().sounds().stop(source);
}

float soundVolume(ObjectRef source) {
    const engine::Object* o = get(source);
    return o && o->sound ? o->sound->volume : 0.f;
}

void setSoundVolume(ObjectRef source, float volume) { if (Engine::running()) eng().sounds().setVolume(source, volume); }

bool isSoundPlaying(ObjectRef source) {
    const engine::Object* o = get(source);
    return o && o->sound && o->sound->playing;
}

}  // namespace bt

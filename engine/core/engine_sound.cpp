// Sound sources: their state lives on the object and is traced; the speaker makes it
// heard (the null one, headless or muted, makes nothing heard).
#include "engine/core/engine.h"

namespace bt::engine {

void Engine::playSoundOf(ObjectRef ref) {
    Object* o = world_.get(ref);
    if (!o || !o->sound) return;
    SoundPart& s = *o->sound;
    emit("sound", Trace::Event().str("object", o->name).str("action", "play").num("value", s.volume));
    // Only a paused source that still has a voice carries on where it was; any other starts
    // afresh, its old voice stopped first so that a source never holds two.
    if (s.paused && s.voice) {
        speaker_.resume(s.voice);
    } else {
        if (s.voice) speaker_.stop(s.voice);
        s.voice = 0;
        // Without a clip the voice stays 0, yet the source is still marked as playing below.
        if (std::uint32_t clip = assets_.clip(s.clip)) s.voice = speaker_.play(clip, s.loop, s.volume);
    }
    s.playing = true;
    s.paused = false;
}

void Engine::pauseSoundOf(ObjectRef ref) {
    Object* o = world_.get(ref);
    if (!o || !o->sound) return;
    emit("sound", Trace::Event().str("object", o->name).str("action", "pause").num("value", o->sound->volume));
    if (o->sound->voice) speaker_.pause(o->sound->voice);
    // Pausing a source that is not playing leaves paused as it was, so a stopped one does not
    // become resumable.
    if (o->sound->playing) o->sound->paused = true;
    o->sound->playing = false;
}

void Engine::stopSoundOf(ObjectRef ref) {
    Object* o = world_.get(ref);
    if (!o || !o->sound) return;
    if (o->sound->voice) speaker_.stop(o->sound->voice);
    // Forgetting the voice makes the next play start a new one.
    o->sound->voice = 0;
    o->sound->playing = o->sound->paused = false;
}

void Engine::setVolumeOf(ObjectRef ref, float volume) {
    Object* o = world_.get(ref);
    if (!o || !o->sound) return;
    emit("sound", Trace::Event().str("object", o->name).str("action", "volume").num("value", volume));
    // Kept on the object even with no voice, for the next play to use.
    o->sound->volume = volume;
    if (o->sound->voice) speaker_.setVolume(o->sound->voice, volume);
}

void Engine::stopAllSounds() {
    for (ObjectRef r : world_.order()) stopSoundOf(r);
}

}  // namespace bt::engine

/*
 * Plays, pauses and stops the sounds that objects carry, keeping each sound's state in its
 * SoundPart, where voice is the speaker's handle and 0 means none. A clip that is made late has to
 * wait: play puts the object in held_, drawn moves it to due_, and startDue gives it a voice. The
 * free functions at the end pass the game's calls on to the current context's sources.
 */
#include "engine/core/sound/sound_sources.h"

#include "engine/core/assets/asset_registry.h"
#include "engine/core/devices/backends.h"
#include "engine/core/context/context.h"
#include "engine/core/services/trace_log.h"
#include "platform/sound.h"

namespace bt::engine {

void SoundSources::play(ObjectRef ref) {
    Object* o = world_.get(ref);
    if (!o || !o->sound) return;
    SoundPart& s = *o->sound;
    log_.emit("sound", Trace::Event().str("object", o->name).str("action", "play").num("value", s.volume));
    // Only a paused sound that has a voice resumes; one paused while still waiting for its clip
    // goes through the start again.
    if (s.paused && s.voice) {
        speaker_.resume(s.voice);
    } else {
        if (s.voice) speaker_.stop(s.voice);
        s.voice = 0;
        if (assets_.madeLate(s.clip))
            held_.push_back(ref);
        else if (std::uint32_t clip = assets_.clip(s.clip))
            s.voice = speaker_.play(clip, s.loop, s.volume, s.ducksOthers);
    }
    // Set even without a voice: startDue looks at this flag, so a held sound must already count as
    // playing.
    s.playing = true;
    s.paused = false;
}

void SoundSources::pause(ObjectRef ref) {
    Object* o = world_.get(ref);
    if (!o || !o->sound) return;
    log_.emit("sound", Trace::Event().str("object", o->name).str("action", "pause").num("value", o->sound->volume));
    if (o->sound->voice) speaker_.pause(o->sound->voice);
    // A sound that is not playing keeps its paused flag as it is, so a second pause does not lose
    // it.
    if (o->sound->playing) o->sound->paused = true;
    o->sound->playing = false;
}

// Writes no trace event itself; stopSound does that for the game, so stopAll leaves none.
void SoundSources::stop(ObjectRef ref) {
    Object* o = world_.get(ref);
    if (!o || !o->sound) return;
    if (o->sound->voice) speaker_.stop(o->sound->voice);
    o->sound->voice = 0;
    o->sound->playing = o->sound->paused = false;
}

void SoundSources::setVolume(ObjectRef ref, float volume) {
    Object* o = world_.get(ref);
    if (!o || !o->sound) return;
    log_.emit("sound", Trace::Event().str("object", o->name).str("action", "volume").num("value", volume));
    // Kept on the part as well, so a sound still waiting for its clip starts at the new volume.
    o->sound->volume = volume;
    if (o->sound->voice) speaker_.setVolume(o->sound->voice, volume);
}

void SoundSources::stopAll() {
    for (ObjectRef r : world_.order()) stop(r);
    held_.clear();
    due_.clear();
}

void SoundSources::drawn() {
    due_.insert(due_.end(), held_.begin(), held_.end());
    held_.clear();
}

void SoundSources::startDue() {
    std::vector<ObjectRef> due = std::move(due_);
    due_.clear();
    for (ObjectRef r : due) {
        // The object may be gone since it was queued. One played twice while waiting is queued
        // twice; once its first entry has a voice, the second is skipped.
        Object* o = world_.get(r);
        if (!o || !o->sound) continue;
        SoundPart& s = *o->sound;
        // Stopped, paused or played again since: nothing, or its voice already started.
        if (!s.playing || s.paused || s.voice) continue;
        if (std::uint32_t clip = assets_.clip(s.clip)) s.voice = speaker_.play(clip, s.loop, s.volume, s.ducksOthers);
    }
}

}  // namespace bt::engine

// Sound sources as the game sees them (platform/sound.h); every action is traced.
namespace bt {

using engine::here;
using engine::Trace;

void playSound(ObjectRef source) { if (here().sounds) here().sounds->play(source); }
void pauseSound(ObjectRef source) { if (here().sounds) here().sounds->pause(source); }

void stopSound(ObjectRef source) {
    const engine::Context& c = here();
    engine::Object* o = c.object(source);
    if (!o || !o->sound || !c.sounds) return;
    c.emit("sound", Trace::Event().str("object", o->name).str("action", "stop").num("value", o->sound->volume));
    c.sounds->stop(source);
}

void setSoundVolume(ObjectRef source, float volume) { if (here().sounds) here().sounds->setVolume(source, volume); }

bool isSoundPlaying(ObjectRef source) {
    const engine::Object* o = here().object(source);
    return o && o->sound && o->sound->playing;
}

}  // namespace bt

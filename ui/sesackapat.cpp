/*
 * Starts the music at creation, matching muzikacik's initial true; each touch then flips the flag
 * together with the sound and the picture.
 */
#include "ui/sesackapat.h"

#include "platform/sound.h"
#include "platform/widgets.h"

namespace bt {

void sesackapat::onCreate() { playSound(muzik); }

void sesackapat::onPress() {
    Sprite shown;
    if (muzikacik) {
        pauseSound(muzik);
        muzikacik = false;
        shown = volumeoff;
    } else {
        playSound(muzik);
        muzikacik = true;
        shown = volumeon;
    }
    setImageOverrideSprite(self(), shown);
}

}  // namespace bt

#include "ads/reklam_script.h"

#include "platform/log.h"
#include "platform/settings.h"
#include "platform/widgets.h"

#include <string>

namespace bt {

void ReklamScript::onCreate() {
    // -1 is what the cycle's last step leaves for a moment (see below).
    ReklamSayisi = getSettingInRange("Reklam", -1, 11);
    if (ReklamSayisi == 1 || ReklamSayisi == 3 || ReklamSayisi == 6) {
        setImageSprite(Reklam, Vendrik);
        hangiReklam = 0;
        setActive(Reklam, true);
    }
    if (ReklamSayisi == 8) {
        setImageSprite(Reklam, Ostrapel);
        hangiReklam = 1;
        setActive(Reklam, true);
    }
    if (ReklamSayisi == 11) {
        // The last step of the cycle: stored as -1 so that the step below brings it to 0.
        setSetting("Reklam", -1);
        setImageSprite(Reklam, Ostrapel);
        hangiReklam = 1;
        setActive(Reklam, true);
    }
    int step = ReklamSayisi == 11 ? -1 : ReklamSayisi;
    logLine(std::to_string(step));
    // One step on the value as stored, so a creation counted by another copy of the game
    // in the meantime is never undone.
    addToSettingInRange("Reklam", 1, -1, 11);
}

void ReklamScript::ReklamExit() { setActive(Reklam, false); }

}  // namespace bt

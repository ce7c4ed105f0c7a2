#include "ads/reklam_script.h"

#include "platform/log.h"
#include "platform/settings.h"
#include "platform/widgets.h"

#include <string>

namespace bt {

void ReklamScript::onCreate() {
    ReklamSayisi = getSetting("Reklam");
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
    logLine(std::to_string(getSetting("Reklam")));
    setSetting("Reklam", getSetting("Reklam") + 1);
}

void ReklamScript::ReklamExit() { setActive(Reklam, false); }

}  // namespace bt

#include "game/classic/gerihareket2.h"

#include "game/classic/iki_oyuncu_sonu.h"
#include "game/classic/kuphareket2.h"
#include "game/classic/tekraroyna.h"
#include "platform/objects.h"
#include "platform/texts.h"
#include "platform/time.h"
#include "platform/transforms.h"
#include "platform/widgets.h"

namespace bt {

using T = tekraroyna;

void gerihareket2::onFrame() {
    if (buttonHeld && (T::sirakimde == 0 || T::ikioyuncu == 1) && T::zaman - T::zaman2 > T::sure && kuphareket2::x)
        moveAlongOwnAxes(kuphareket2::x, {-4 * frameTime(), 0, 0});
    if (T::ikiblokdusmekontrolu >= 2 && T::zaman - T::zaman2 > 0) {
        setObjectTag(findObject("zemin"), "Untagged");
        T::oyunbittidurumu = 1;
        // The first contact has already passed the turn, so the side that pushed loses; these
        // two stay in the first language whatever the classic scenes' language.
        if (T::ikioyuncu == 1) klasikKazananiYaz(1 - klasikOynayanKoltuk());
        else if (T::sirakimde == 0) setWidgetText(findObject("scoretext"), text(0, "tower.youWin"));
        else if (T::sirakimde == 1) setWidgetText(findObject("scoretext"), text(0, "tower.youLose"));
        T::ikiblokdusmekontrolu = -100;
    }
}

}  // namespace bt

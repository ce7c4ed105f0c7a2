/*
 * Turns presses and ground contacts on one block into changes of the match's static state, which
 * the controller shares with every block. A press selects; a landing records the block, clears its
 * flags and then removes it.
 */
#include "game/bomb/kup_script.h"

#include "game/bomb/yeni_oyun_pc_scripti.h"
#include "game/tower_floors.h"
#include "platform/log.h"
#include "platform/rendering.h"
#include "platform/sound.h"
#include "platform/transforms.h"

#include <charconv>
#include <string>

namespace bt {

using Oyun = YeniOyunPcScripti;

KupScript* KupScript::of(ObjectRef block) { return behaviourOf<KupScript>(block); }

std::optional<int> KupScript::numberOf(ObjectRef block) {
    std::string name = objectName(block);
    int n = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
    // The whole name must be a number in range: "12" gives 12, while "12a", "-1" and an empty name
    // give nothing.
    if (name.empty() || ec != std::errc{} || end != name.data() + name.size() || n < 0 || n >= kBlokSayisi)
        return std::nullopt;
    return n;
}

void KupScript::onPress() {
    if (Oyun::KupKilit != 0 || Oyun::GameOverDurumu) return;
    playSound(tahtaSes);
    setMaterialColour(self(), colours::grey);
    Oyun::KupSecimiObje = self();
    setSelectionOutline(self());
}

void KupScript::onRelease() { setMaterialColour(self(), colours::white); }

void KupScript::onContact(ObjectRef other) {
    if (!hasTag(other, "zemin") || Oyun::GameOverDurumu) return;
    std::optional<int> number = numberOf(self());
    // Both numbers index the shared arrays below, so they are checked before anything is written.
    if (!number || KatDurumu < 0 || KatDurumu >= kKatSayisi) {
        logLine("bomb match: block \"" + objectName(self()) + "\" on floor " + std::to_string(KatDurumu) +
                " is not one of the tower's 51 blocks on 17 floors; its landing is ignored");
        return;
    }
    i = *number;
    // In a two-player match SiraDegisimi scores the landing from this number.
    Oyun::KupSecilenInt = i;
    Oyun::KuplerBool[static_cast<std::size_t>(i)] = false;
    Oyun::KatDurum[static_cast<std::size_t>(KatDurumu)] = false;
    Oyun::KupKilit = 0;
    Oyun::Sira = 1;
    playSound(tahtaDusmeSes);
    y = spawnCopy(efekt, position(self()), rotation(efektNeredenCikacak));
    moveAlongOwnAxes(y, {0, 0, 1});
    // The fading copy is taken from the block, so it must come before the removal.
    leaveFadingCopy(self(), landedBlockFadeSeconds);
    removeObject(self());
}

}  // namespace bt

#include "ads/interstitial_pacing.h"

#include "ads/ad_load_request.h"
#include "platform/routines.h"
#include "platform/settings.h"
#include "platform/system.h"

namespace bt {

namespace {
constexpr int gameEndsPerInterstitial = 5;

Routine showWhenLoaded(Interstitial ad) {
    while (!isInterstitialLoaded(ad)) co_await nextFrame();
    showInterstitial(ad);
}
}  // namespace

int countGameEnd() {
    // One step on the stored count, so a game end counted by another copy of the game in
    // the meantime is never undone; a count found at 5 or more comes out as 6.
    return addToSettingInRange("ReklamAd", 1, 0, gameEndsPerInterstitial + 1);
}

Interstitial requestInterstitial(std::string_view unitKey) {
    Interstitial ad = createInterstitial(configValue(unitKey));
    loadInterstitial(ad, newAdLoadRequest());
    return ad;
}

void showInterstitialIfDue(Behaviour& owner, int count, const std::function<Interstitial()>& ad) {
    // Returning before ad() is called means a count that is not due requests nothing.
    if (count < gameEndsPerInterstitial) return;
    owner.startRoutine(showWhenLoaded(ad()));
    // The count restarts when the wait begins, even if owner's scene ends before the interstitial
    // loads.
    setSetting("ReklamAd", 0);
}

}  // namespace bt

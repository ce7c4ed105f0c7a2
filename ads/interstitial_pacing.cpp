#include "ads/interstitial_pacing.h"

#include "platform/settings.h"

namespace bt {

namespace {
constexpr int gameEndsPerInterstitial = 5;
}  // namespace

int countGameEnd() {
    setSetting("ReklamAd", getSettingInRange("ReklamAd", 0, gameEndsPerInterstitial) + 1);
    return getSetting("ReklamAd");
}

bool interstitialDue(int count) { return count >= gameEndsPerInterstitial; }

void restartGameEndCount() { setSetting("ReklamAd", 0); }

}  // namespace bt

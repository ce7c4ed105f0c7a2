#pragma once
// One persistent counter, "ReklamAd", paces the interstitials across every kind of game
// end and across runs: every fifth game end is due one.
#include "platform/ads.h"
#include "platform/behaviour.h"

#include <functional>
#include <string_view>

namespace bt {

// Counts one game end onto the count as stored (another copy of the game may have counted
// since) and returns the count now stored. A count of 5 or more found on disk (the game
// was ended between a count and its reset) is taken as 5, so the next game end is due at
// once instead of the counter climbing for ever.
int countGameEnd();

// An interstitial for the ad unit that the configuration gives under unitKey, loading
// with a request that marks the test devices.
Interstitial requestInterstitial(std::string_view unitKey);

// On a count that makes an interstitial due: takes the interstitial from ad (one already
// loading, or one requested there), shows it as soon as it has loaded (a routine of
// owner, so it ends with owner's scene) and starts the count again. Other counts do
// nothing.
void showInterstitialIfDue(Behaviour& owner, int count, const std::function<Interstitial()>& ad);

}  // namespace bt

#pragma once
// One persistent counter, "ReklamAd", paces the interstitials across every kind of game
// end and across runs: every fifth game end is due one.
namespace bt {

// Counts one game end and returns the count now stored. A count of 5 or more found on
// disk (the game was ended between a count and its reset) is taken as 5, so the next
// game end is due at once instead of the counter climbing for ever.
int countGameEnd();
bool interstitialDue(int count);
// Starts the count again once an interstitial has been made due.
void restartGameEndCount();

}  // namespace bt

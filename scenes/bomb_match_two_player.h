#pragma once
// The bomb match's interface for two players on one phone: each seat's score, in its
// colour, where the single player's score stands.
namespace bt { class YeniOyunPcScripti; }

namespace bt::scenes {

void buildTwoPlayerScores(YeniOyunPcScripti& match, int language);

}  // namespace bt::scenes

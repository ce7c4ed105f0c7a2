#include "scenes/scene_list.h"

#include "platform/content.h"
#include "scenes/assets/library.h"

namespace bt::scenes {

void registerAll() { registerWithLanguages(shippedLanguages()); }

void registerWithLanguages(const std::vector<Language>& languages) {
    registerLanguages(languages);
    assets::registerLibrary(languages);
    // The classic match's back key goes one scene back, free play's two: the classic
    // menu, the classic match and free play follow one another.
    content::registerScene("anamenu", buildBombMenu);
    content::registerScene("bombaoyunu", buildBombMatch);
    content::registerScene("klasikmenu", buildClassicMenu);
    content::registerScene("2kisioyunekrani", buildClassicMatch);
    content::registerScene("freeoyunekrani", buildFreePlay);
    content::registerScene("towertest", buildTowerTest);
}

}  // namespace bt::scenes

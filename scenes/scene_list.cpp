#include "scenes/scene_list.h"

#include "platform/content.h"

namespace bt::scenes {

void registerAll() {
    content::registerScene("towertest", buildTowerTest);
}

}  // namespace bt::scenes

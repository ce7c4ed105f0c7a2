#include "scenes/scene_list.h"

#include "platform/content.h"

namespace bt::scenes {

void buildBombMatch() { content::addCamera(content::createObject("Main Camera"), 60); }

}  // namespace bt::scenes

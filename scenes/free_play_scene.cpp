#include "scenes/scene_list.h"

#include "platform/content.h"

namespace bt::scenes {

void buildFreePlay() { content::addCamera(content::createObject("Main Camera"), 60); }

}  // namespace bt::scenes

#pragma once
// Animation controllers, each a component of a scene object, driven by game time.
#include "platform/objects.h"

#include <string_view>

namespace bt {

// Starts the named state from its beginning; unknown names do nothing.
void playAnimation(ObjectRef animator, std::string_view state);
// A disabled controller holds its pose.
void setAnimationEnabled(ObjectRef animator, bool enabled);

}  // namespace bt

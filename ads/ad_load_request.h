#pragma once
// Every advertisement load gets a new request marking the developers' test devices, in
// the order the configuration lists them (the emulator's marker first).
#include "platform/ads.h"

namespace bt {

AdLoadRequest newAdLoadRequest();

}  // namespace bt

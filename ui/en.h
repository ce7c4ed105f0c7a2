#pragma once
// The classic menu's English button: a touch chooses English.
#include "ui/dilbutonu.h"

namespace bt {

class en : public dilbutonu {};

}  // namespace bt

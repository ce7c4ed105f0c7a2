#pragma once
// A page's files live in memory; the folder the page keeps in the browser's database
// (IndexedDB) reaches it only when pushed there.
#include "engine/core/io/settings_disk.h"

namespace bt::web {

// The page's settings disk: after every write of the settings file it starts pushing the
// kept folder to the browser's database and returns at once. A push asked for while one
// is under way follows it, so the last write always arrives.
engine::SettingsDisk& browserStorage();

}  // namespace bt::web

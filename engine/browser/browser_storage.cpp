/*
 * Calls the page's storeFiles hook; a page without one is left alone.
 */
#include "engine/browser/browser_storage.h"

#include <emscripten/emscripten.h>

namespace bt::engine {

void storeBrowserFiles() {
    EM_ASM({ if (Module.storeFiles) Module.storeFiles(); });
}

}  // namespace bt::engine

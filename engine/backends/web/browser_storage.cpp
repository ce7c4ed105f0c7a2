/*
 * Hands each notice of a settings write to the page's own storeFiles function, and does nothing
 * where the page defines none.
 */
#include "engine/backends/web/browser_storage.h"

#include <emscripten/emscripten.h>

namespace bt::web {

namespace {
class BrowserStorage final : public engine::SettingsDisk {
public:
    void written() override {
        EM_ASM({ if (Module.storeFiles) Module.storeFiles(); });
    }
};
}  // namespace

engine::SettingsDisk& browserStorage() {
    static BrowserStorage storage;
    return storage;
}

}  // namespace bt::web

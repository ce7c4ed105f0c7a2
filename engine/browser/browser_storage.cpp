/*
 * Provides one shared settings disk, built on first use, that answers a write by calling
 * storeFiles if the page has it.
 */
#include "engine/browser/browser_storage.h"

#include <emscripten/emscripten.h>

namespace bt::engine {

namespace {
class BrowserStorage final : public SettingsDisk {
public:
    void written() override {
        EM_ASM({ if (Module.storeFiles) Module.storeFiles(); });
    }
};
}  // namespace

SettingsDisk& browserStorage() {
    static BrowserStorage storage;
    return storage;
}

}  // namespace bt::engine

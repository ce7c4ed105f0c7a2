/*
 * A press opens the configured store link for the game that ReklamScript last put on its panel.
 */
#include "ads/reklamtiklama.h"

#include "ads/reklam_script.h"
#include "platform/log.h"
#include "platform/system.h"

#include <string>

namespace bt {

void reklamtiklama::onPress() {
    // hangiReklam is static, so this needs no reference to the panel's script.
    const char* key = ReklamScript::hangiReklam != 0 ? "store.second_game" : "store.first_game";
    std::string link = configValue(key);
    if (link.empty()) {
        logLine(std::string("no store page to open: the configuration lacks ") + key);
        return;
    }
    openWebLink(link);
}

}  // namespace bt

/*
 * Joins the settings store on disk with an optional configuration file. The constructor opens
 * both, reads go straight through, and setSetting and updateSetting share one path that logs a
 * refused write and traces the new value.
 */
#include "engine/core/services/settings.h"

#include "engine/core/services/trace_log.h"

namespace bt::engine {

Settings::Settings(const std::filesystem::path& dataDir, const std::filesystem::path& configFile, SettingsDisk& disk,
                   TraceLog& log)
    : log_(log),
      store_(SettingsStore::open(dataDir.empty() ? SettingsStore::defaultDir() : dataDir,
                                 [&log](const std::string& note) { log.log(note); }, disk)) {
    if (configFile.empty()) return;
    std::string error;
    config_ = ConfigFile::load(configFile, error);
    // A file that fails to load leaves config_ empty, so config then gives its fallbacks; error_
    // tells the caller why.
    if (!config_) error_ = error;
}

std::optional<int> Settings::setting(std::string_view key) { return store_.get(key); }

void Settings::setSetting(std::string_view key, int value) {
    updateSetting(key, [value](std::optional<int>) { return value; });
}

int Settings::updateSetting(std::string_view key, const std::function<int(std::optional<int>)>& change) {
    int value = 0;
    if (!store_.update(key, [&](std::optional<int> stored) { return value = change(stored); }))
        log_.log("settings: could not write \"" + std::string(key) + "\" to disk (" + store_.writeError() + "); kept for this run");
    // Emitted after a failed write too, since the new value holds for this run.
    log_.emit("setting", Trace::Event().str("key", key).integer("value", value));
    return value;
}

std::string Settings::config(std::string_view key, std::string_view fallback) const {
    return config_ ? config_->get(key, fallback) : std::string(fallback);
}

}  // namespace bt::engine

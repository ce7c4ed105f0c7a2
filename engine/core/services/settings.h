#pragma once
// The player's stored settings and the configuration the run plays with: every settings
// write is traced, and one the disk refuses is logged and kept for the run.
#include "engine/core/io/config_file.h"
#include "engine/core/io/settings_store.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace bt::engine {

class TraceLog;

class Settings {
public:
    // The settings in dataDir ("" = the user's data folder), kept through disk; the
    // configuration in configFile ("" = none: every value is the built-in one). Both
    // disk and log must outlive the settings.
    Settings(const std::filesystem::path& dataDir, const std::filesystem::path& configFile, SettingsDisk& disk,
             TraceLog& log);

    // Empty, or why the run cannot start (an unreadable configuration file).
    const std::string& error() const { return error_; }

    // Settings as stored, with what another copy of the game wrote meanwhile.
    std::optional<int> setting(std::string_view key);
    void setSetting(std::string_view key, int value);
    // The new value worked out from the one on disk at the moment of the write; returns it.
    int updateSetting(std::string_view key, const std::function<int(std::optional<int>)>& change);

    std::string config(std::string_view key, std::string_view fallback) const;

private:
    TraceLog& log_;
    SettingsStore store_;
    std::optional<ConfigFile> config_;
    std::string error_;
};

}  // namespace bt::engine

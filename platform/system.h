#pragma once
// The device around the game.
#include <string>
#include <string_view>

namespace bt {

// Two-letter code of the system language ("tr", "en", ...).
std::string systemLanguage();
// Opens an http or https link outside the game; any other link is refused with a log line.
void openWebLink(std::string_view url);
// Asks the application to quit after this frame.
void quitApplication();
// Ends the process at once (settings are already on disk).
[[noreturn]] void exitProcess();
// True when the run was started with --autoplay: a bot plays the player's side.
bool autoplayRequested();
// True when a bot plays the second seat of a two-player match (--autoplay-seats 2 or both).
bool autoplayRequestedForSecondSeat();
// A value of the configuration file; fallback when absent.
std::string configValue(std::string_view key, std::string_view fallback = "");

}  // namespace bt

#pragma once
// Reading a whole file that the player named (a script, a configuration).
#include <filesystem>
#include <string>

namespace bt::engine {

// Reads the whole regular file at path into text. False with error giving the reason
// (missing, a folder or device rather than a file, unreadable) and text left empty.
bool readRegularFile(const std::filesystem::path& path, std::string& text, std::string& error);

}  // namespace bt::engine

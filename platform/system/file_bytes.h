// Reading a whole file into memory.
#pragma once

#include <optional>
#include <string>

// The file's bytes, or nothing when it cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::string& path);

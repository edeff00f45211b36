// Reading a whole regular file into memory.
#pragma once

#include <optional>
#include <string>

// The bytes of the regular file at path (links followed), or nothing when there is none there or
// it cannot be read. Anything but a regular file (a FIFO, a device, a folder) gives nothing at
// once: it is never read, and its open never waits for a writer.
std::optional<std::string> ReadFileBytes(const std::string& path);

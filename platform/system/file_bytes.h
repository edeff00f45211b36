// Opening and reading regular files only, never waiting on a FIFO or acting on a device.
#pragma once

#include <optional>
#include <string>

// The bytes of the regular file at path (links followed), or nothing when there is none there or
// it cannot be read. Anything but a regular file (a FIFO, a device, a folder) gives nothing at
// once: it is never read, and its open never waits for a writer.
std::optional<std::string> ReadFileBytes(const std::string& path);

// A descriptor for reading the regular file at path (links followed), or -1 when there is none
// there or it cannot be opened; anything but a regular file gives -1 at once, as above. The
// caller closes it.
int OpenRegularFile(const std::string& path);

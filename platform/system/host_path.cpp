// Backslash-to-slash path translation for calls that reach the file system.
#include "host_path.h"

#include <algorithm>

std::string HostPath(std::string_view path) {
    std::string host(path);
    std::replace(host.begin(), host.end(), '\\', '/');
    return host;
}

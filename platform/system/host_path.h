// Turns the program's backslash-separated paths into paths of this file system.
#pragma once

#include <string>
#include <string_view>

// Every '\' becomes '/': "/opt/dudevar\report.txt" -> "/opt/dudevar/report.txt".
std::string HostPath(std::string_view path);

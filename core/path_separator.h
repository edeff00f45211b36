// The host's path separator, which joins the folders and file names of every path the program
// forms: a folder's name may hold any other byte, a backslash included.
#pragma once

#include <filesystem>

constexpr char kPathSeparator = static_cast<char>(std::filesystem::path::preferred_separator);

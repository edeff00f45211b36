// Finding a sound's file: the voice folders of the user's languages, then the program's folder.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound_files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string_view>

#include "ascii_case.h"
#include "languages.h"

namespace {

// The first entry of folder, by byte order, whose name satisfies wanted; empty when none does.
template <class Wanted>
std::string FirstEntry(const std::string& folder, Wanted wanted) {
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) {
        return {};
    }
    std::string first;
    while (const dirent* entry = readdir(dir)) {
        const std::string_view candidate = entry->d_name;
        if (wanted(candidate) && (first.empty() || candidate < first)) {
            first = candidate;
        }
    }
    closedir(dir);
    return first;
}

bool IsFolder(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// `path` when it exists, else the first entry of its folder whose name matches ignoring ASCII
// letter case, else empty.
std::string ExistingFile(const std::string& path) {
    if (access(path.c_str(), F_OK) == 0) {
        return path;
    }
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string_view wanted = std::string_view(path).substr(slash + 1);
    const std::string match = FirstEntry(
        folder, [&](std::string_view name) { return SameIgnoringAsciiCase(name, wanted); });
    return match.empty() ? match : path.substr(0, slash + 1) + match;
}

// The names of folder's subfolders.
std::vector<std::string> Subfolders(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) {
        return names;
    }
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != ".." && IsFolder(folder + name)) {
            names.push_back(name);
        }
    }
    closedir(dir);
    return names;
}

}  // namespace

std::vector<std::string> VoiceFolders(const std::string& programFolder,
                                      const std::vector<std::string>& languages) {
    std::vector<std::string> folders;
    if (programFolder.empty()) {
        return folders;
    }
    const std::string voices = programFolder + "/voices/";
    for (const std::string& language : MatchingLanguages(languages, Subfolders(voices))) {
        folders.push_back(voices + language);
    }
    return folders;
}

std::string FindSoundFile(const std::string& name, const std::vector<std::string>& voiceFolders,
                          const std::string& programFolder) {
    if (name.find('/') != std::string::npos) {
        return ExistingFile(name);
    }
    for (const std::string& folder : voiceFolders) {
        std::string file = ExistingFile(folder + "/" + name);
        if (!file.empty()) {
            return file;
        }
    }
    return ExistingFile(programFolder.empty() ? name : programFolder + "/" + name);
}

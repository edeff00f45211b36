// The class link's thread: the classes found and read once at start and cached, the blocks
// delivered from their outboxes; and the UI thread's side, which takes what the thread has and
// waits for it only where the server has shown it answers.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_link.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <variant>

#include "ascii_case.h"
#include "class_folder.h"
#include "class_layout.h"
#include "class_membership.h"
#include "class_outbox.h"
#include "file_bytes.h"
#include "reg_hive.h"
#include "registry.h"
#include "settings_store.h"
#include "user_folders.h"

namespace {

using Clock = std::chrono::steady_clock;

// How long the settings load waits for the thread: for the folder of classes to answer on a first
// start (nothing read before), and for the rest of the read once it has answered.
constexpr std::chrono::milliseconds kFirstAnswerWait{50};
constexpr std::chrono::milliseconds kReadWait{500};

struct ClassSnapshot {
    std::vector<std::string> classes;  // full paths, in the order of their names
    ClassValues values;
};

// What the thread and the UI thread share; the thread keeps it alive as long as it runs, also
// when the program ends around it.
struct LinkState {
    std::string root;        // CLASS_ROOT, "~/" resolved
    std::string cachePath;   // the snapshot last read
    std::string outboxRoot;  // one outbox folder per class below it
    Clock::time_point started;

    std::mutex mutex;
    std::condition_variable changed;
    bool rootAnswered = false;  // the folder of classes has been listed, or has failed
    bool readDone = false;
    std::optional<ClassSnapshot> fresh;  // the read's result, when it worked
    unsigned postsAsked = 0;             // PostToClasses calls so far
};

std::shared_ptr<LinkState> classLink;
std::vector<std::string> classesInEffect;  // the UI thread's, from TakeClassValues

std::string FullKeyPath() {
    return std::string("HKEY_LOCAL_MACHINE\\") + kSettingsKeyPath;
}

// CLASS_ROOT from the machine hive's key alone (never the account's), as a string value.
std::string ReadClassRoot() {
    const std::optional<std::string> text = ReadFileBytes(MachineHivePath());
    std::optional<Hive> hive = text ? ParseHive(*text) : std::nullopt;
    const HiveKey* key = hive ? FindKey(*hive, FullKeyPath()) : nullptr;
    const HiveValue* value = key ? key->FindValue(kClassRootValueName) : nullptr;
    if (value == nullptr || value->type != REG_SZ) {
        return "";
    }
    std::string root(value->data.begin(), value->data.end());
    root.resize(root.find('\0') == std::string::npos ? root.size() : root.find('\0'));
    if (root.starts_with("~/")) {
        const char* home = std::getenv("HOME");
        return home != nullptr && home[0] == '/' ? home + root.substr(1) : "";
    }
    return root;
}

// A class folder's path as one file name: '%' and '/' written as %25 and %2F.
std::string OutboxFolder(const std::string& outboxRoot, const std::string& klass) {
    std::string name;
    for (const char c : klass) {
        name += c == '%' ? "%25" : c == '/' ? "%2F" : std::string(1, c);
    }
    return outboxRoot + "/" + name;
}

std::string CacheText(const ClassSnapshot& snapshot) {
    std::string text;
    for (const std::string& klass : snapshot.classes) {
        text += "class " + klass + "\n";
    }
    for (const auto& [name, bytes] : snapshot.values) {
        text += "value " + name + " ";
        for (const unsigned char byte : bytes) {
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02x", byte);
            text += hex;
        }
        text += "\n";
    }
    return text;
}

std::optional<ClassSnapshot> ReadCache(const std::string& path) {
    const std::optional<std::string> text = path.empty() ? std::nullopt : ReadFileBytes(path);
    if (!text) {
        return std::nullopt;
    }
    ClassSnapshot snapshot;
    std::string_view rest = *text;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (line.starts_with("class ")) {
            snapshot.classes.emplace_back(line.substr(6));
        } else if (line.starts_with("value ") && line.find(' ', 6) != std::string_view::npos) {
            const std::size_t space = line.find(' ', 6);
            const std::string_view hex = line.substr(space + 1);
            std::vector<unsigned char> bytes(hex.size() / 2);
            for (std::size_t i = 0; i < bytes.size(); ++i) {
                if (std::from_chars(hex.data() + 2 * i, hex.data() + 2 * i + 2, bytes[i], 16).ec !=
                    std::errc()) {
                    return std::nullopt;  // not a file this program wrote
                }
            }
            snapshot.values.emplace(line.substr(6, space - 6), std::move(bytes));
        }
    }
    return snapshot;
}

// Replaces the cache file by one written beside it. Not flushed to disk: a cache lost with the
// machine's power is read anew at the next start.
void WriteCache(const std::string& path, const std::string& text) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    const std::string newPath = path + ".new";
    const int fd =
        open(newPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        return;
    }
    const bool written = WriteAll(fd, text);
    if (close(fd) != 0 || !written || rename(newPath.c_str(), path.c_str()) != 0) {
        unlink(newPath.c_str());
    }
}

// Adds the settings key's values of a class hive to values, where a source before it has not
// set them; only values of 4 bytes or fewer, as the settings load reads. False when the hive
// cannot be parsed.
bool AddValues(const std::string& text, ClassValues& values) {
    std::optional<Hive> hive = ParseHive(text);
    if (!hive) {
        return false;
    }
    if (const HiveKey* key = FindKey(*hive, FullKeyPath())) {
        for (const HiveLine& line : key->Lines()) {
            const HiveValue* value = std::get_if<HiveValue>(&line);
            if (value != nullptr && value->data.size() <= 4) {
                std::string name = value->name;
                std::transform(name.begin(), name.end(), name.begin(), AsciiCapital);
                values.emplace(std::move(name), value->data);  // an earlier source's stays
            }
        }
    }
    return true;
}

// The login's file in each class, then each class's settings. Nothing when a file could not be
// read for a reason other than its absence or the account's lack of access, or not parsed: the
// values read last are better than a part of them.
std::optional<ClassSnapshot> ReadClasses(const std::string& root,
                                         const std::vector<std::string>& names,
                                         const std::string& login) {
    ClassSnapshot snapshot;
    std::vector<std::optional<ClassFolder>> folders;
    for (const std::string& name : names) {
        snapshot.classes.push_back(root + "/" + name);
        folders.push_back(ClassFolder::Open(snapshot.classes.back()));
        if (!folders.back()) {
            return std::nullopt;
        }
    }
    for (const std::string& file :
         {std::string(kChildrenFolderName) + "/" + ChildSettingsName(login),
          std::string(kClassSettingsName)}) {
        for (const std::optional<ClassFolder>& folder : folders) {
            const std::optional<std::string> text = folder->ReadFile(file);
            if (text ? !AddValues(*text, snapshot.values) : errno != ENOENT && errno != EACCES) {
                return std::nullopt;
            }
        }
    }
    return snapshot;
}

std::string Login() {
    passwd entry;
    passwd* found = nullptr;
    char buffer[16384];
    if (getpwuid_r(geteuid(), &entry, buffer, sizeof buffer, &found) != 0 || found == nullptr) {
        return "";
    }
    return found->pw_name;
}

std::string HostName() {
    char name[256] = {};
    return gethostname(name, sizeof name - 1) == 0 ? name : "";
}

void Deliver(const LinkState& state, const std::vector<std::string>& classes,
             const std::string& reportName) {
    for (const std::string& klass : classes) {
        const std::string outbox = OutboxFolder(state.outboxRoot, klass);
        if (std::optional<ClassFolder> folder = ClassFolder::Open(klass);
            folder && std::filesystem::is_directory(outbox)) {
            ClassOutbox(outbox).Deliver(*folder, reportName);
        }
    }
}

// The thread: the read, the cache, then a delivery at start and after each post.
void RunLink(std::shared_ptr<LinkState> state) {
    const std::string login = Login();
    const std::string host = HostName();
    const bool named = IsPlainName(login) && IsPlainName(host);
    std::optional<std::vector<std::string>> names =
        named ? MemberClasses(state->root, ProcessGroups()) : std::nullopt;
    {
        std::lock_guard lock(state->mutex);
        state->rootAnswered = true;
    }
    state->changed.notify_all();
    std::optional<ClassSnapshot> fresh =
        names ? ReadClasses(state->root, *names, login) : std::nullopt;
    // Cached before the settings load is told: a program that ends at once has kept it too.
    const std::optional<ClassSnapshot> cached = ReadCache(state->cachePath);
    if (fresh && (cached ? CacheText(*cached) != CacheText(*fresh) : !fresh->classes.empty())) {
        WriteCache(state->cachePath, CacheText(*fresh));
    }
    {
        std::lock_guard lock(state->mutex);
        state->readDone = true;
        state->fresh = fresh;
    }
    state->changed.notify_all();
    if (!named) {
        return;
    }
    const std::vector<std::string> classes = fresh    ? fresh->classes
                                             : cached ? cached->classes
                                                      : std::vector<std::string>{};
    const std::string reportName = ReportFileName(login, host);
    unsigned delivered = 0;
    for (;;) {
        Deliver(*state, classes, reportName);
        std::unique_lock lock(state->mutex);
        state->changed.wait(lock, [&] { return state->postsAsked != delivered; });
        delivered = state->postsAsked;
    }
}

}  // namespace

void StartClassLink() {
    if (classLink != nullptr) {
        return;
    }
    std::string root = ReadClassRoot();
    const std::string cacheFolder = UserCacheFolder();
    const std::string dataFolder = UserDataFolder();
    if (root.empty() || cacheFolder.empty() || dataFolder.empty()) {
        return;
    }
    classLink = std::make_shared<LinkState>();
    classLink->root = std::move(root);
    classLink->cachePath = cacheFolder + "/classes.txt";
    classLink->outboxRoot = dataFolder + "/classes";
    classLink->started = Clock::now();
    // Never joined: a thread held up by a hung file server must not hold up the program, not even
    // its end.
    std::thread(RunLink, classLink).detach();
}

ClassValues TakeClassValues() {
    if (classLink == nullptr) {
        return {};
    }
    bool freshTaken = false;
    {
        std::lock_guard lock(classLink->mutex);
        freshTaken = classLink->readDone && classLink->fresh;
    }
    // Local, and read only where it may serve.
    const std::optional<ClassSnapshot> cached =
        freshTaken ? std::nullopt : ReadCache(classLink->cachePath);
    std::unique_lock lock(classLink->mutex);
    if (!cached) {
        classLink->changed.wait_until(lock, classLink->started + kFirstAnswerWait,
                                      [] { return classLink->rootAnswered; });
    }
    if (classLink->rootAnswered) {
        classLink->changed.wait_for(lock, kReadWait, [] { return classLink->readDone; });
    }
    const std::optional<ClassSnapshot>& taken =
        classLink->readDone && classLink->fresh ? classLink->fresh : cached;
    if (!taken) {
        return {};
    }
    classesInEffect = taken->classes;
    return taken->values;
}

void PostToClasses(std::string_view block) {
    if (classLink == nullptr) {
        return;
    }
    std::vector<std::string> classes = classesInEffect;
    {
        std::lock_guard lock(classLink->mutex);
        if (classLink->fresh) {
            classes = classLink->fresh->classes;  // what the thread found, also after a late answer
        }
    }
    if (classes.empty()) {
        return;
    }
    for (const std::string& klass : classes) {
        ClassOutbox(OutboxFolder(classLink->outboxRoot, klass)).Post(block);
    }
    {
        std::lock_guard lock(classLink->mutex);
        ++classLink->postsAsked;
    }
    classLink->changed.notify_all();
}

// The class link's helper process: the classes found and read once at start and cached, the blocks
// delivered from their outboxes; and the drill's side, which takes what the helper has sent and
// waits for it only where the server has shown it answers. A process, not a thread: a call held
// up in the kernel by a hung file server (FUSE, NFS) cannot be interrupted, and a thread stuck in
// one would keep the drill from ending; a process of its own ends when it can, on its own.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_link.h"

#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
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

// How long the settings load waits for the helper: for the folder of classes to answer on a first
// start (nothing read before), and for the rest of the read once it has answered: longer where
// nothing was read before, briefly where the values read last can serve, so that a slow server
// costs a start little.
constexpr std::chrono::milliseconds kFirstAnswerWait{50};
constexpr std::chrono::milliseconds kFirstReadWait{500};
constexpr std::chrono::milliseconds kReadWait{50};

// The helper's lines to the drill: kAnswered once the folder of classes has been listed (or has
// failed), then the snapshot's lines and kDone, or kFailed where the read did not work. Every
// line ends in '\n', so a last line is found after one.
constexpr std::string_view kAnswered = "answered\n";
constexpr std::string_view kDone = "done\n";
constexpr std::string_view kFailed = "failed\n";

struct ClassSnapshot {
    std::vector<std::string> classes;  // full paths, in the order of their names
    ClassValues values;
};

// The drill's side of the link: what it knows of the helper's answer.
struct LinkState {
    std::string cachePath;   // the snapshot last read
    std::string outboxRoot;  // one outbox folder per class below it
    Clock::time_point started;
    int socket = -1;    // to the helper: its lines come in, a byte per post goes out
    pid_t helper = -1;  // until it has ended and been reaped

    std::string received;  // the helper's lines so far
    bool rootAnswered = false;
    bool readDone = false;               // the helper's answer is complete, or it has gone
    std::optional<ClassSnapshot> fresh;  // the read's result, when it worked
};

std::optional<LinkState> classLink;
std::vector<std::string> classesInEffect;  // from TakeClassValues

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

std::optional<ClassSnapshot> ParseSnapshot(std::string_view rest) {
    ClassSnapshot snapshot;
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

std::optional<ClassSnapshot> ReadCache(const std::string& path) {
    const std::optional<std::string> text = ReadFileBytes(path);
    return text ? ParseSnapshot(*text) : std::nullopt;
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

void Deliver(const std::string& outboxRoot, const std::vector<std::string>& classes,
             const std::string& reportName) {
    for (const std::string& klass : classes) {
        const std::string outbox = OutboxFolder(outboxRoot, klass);
        if (std::optional<ClassFolder> folder = ClassFolder::Open(klass);
            folder && std::filesystem::is_directory(outbox)) {
            ClassOutbox(outbox).Deliver(*folder, reportName);
        }
    }
}

void Send(int socket, std::string_view text) {
    while (!text.empty()) {
        const ssize_t sent = send(socket, text.data(), text.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) {
            continue;
        }
        if (sent <= 0) {
            return;  // the drill has ended
        }
        text.remove_prefix(static_cast<std::size_t>(sent));
    }
}

// The helper: the read, the cache, the answer to the drill, then a delivery at start and after
// each post, until the drill has ended.
[[noreturn]] void RunHelper(int socket, const std::string& root, const std::string& cachePath,
                            const std::string& outboxRoot) {
    const std::string login = Login();
    const std::string host = HostName();
    const bool named = IsPlainName(login) && IsPlainName(host);
    std::optional<std::vector<std::string>> names =
        named ? MemberClasses(root, ProcessGroups()) : std::nullopt;
    Send(socket, kAnswered);
    std::optional<ClassSnapshot> fresh = names ? ReadClasses(root, *names, login) : std::nullopt;
    // Cached before the drill is told: a drill that ends at once has kept it too.
    const std::optional<ClassSnapshot> cached = ReadCache(cachePath);
    if (fresh && (cached ? CacheText(*cached) != CacheText(*fresh) : !fresh->classes.empty())) {
        WriteCache(cachePath, CacheText(*fresh));
    }
    Send(socket, fresh ? CacheText(*fresh) + std::string(kDone) : std::string(kFailed));
    if (!named) {
        _exit(0);
    }
    const std::vector<std::string> classes = fresh    ? fresh->classes
                                             : cached ? cached->classes
                                                      : std::vector<std::string>{};
    const std::string reportName = ReportFileName(login, host);
    for (;;) {
        Deliver(outboxRoot, classes, reportName);
        char posts[64];
        ssize_t count = 0;
        while ((count = recv(socket, posts, sizeof posts, 0)) < 0 && errno == EINTR) {
        }
        if (count <= 0) {
            _exit(0);  // the drill has ended, and every block it posted has been tried
        }
    }
}

// Takes in what the helper has sent, waiting for it until the deadline at most, and stops there
// once done() holds. An ended helper ends the read.
template <typename Done>
void Receive(Clock::time_point deadline, Done done) {
    LinkState& link = *classLink;
    while (!link.readDone && !done()) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd ready{link.socket, POLLIN, 0};
        const int polled = poll(&ready, 1, static_cast<int>(std::max<decltype(left)>(left, 0)));
        if (polled < 0 && errno == EINTR) {
            continue;
        }
        if (polled <= 0) {
            return;
        }
        char buffer[4096];
        const ssize_t count = recv(link.socket, buffer, sizeof buffer, MSG_DONTWAIT);
        if (count < 0 && (errno == EINTR || errno == EAGAIN)) {
            continue;
        }
        if (count <= 0) {
            link.readDone = true;
            return;
        }
        link.received.append(buffer, static_cast<std::size_t>(count));
        link.rootAnswered = link.received.starts_with(kAnswered);
        const auto endsWithLine = [&](std::string_view line) {
            return link.received.size() > line.size() && link.received.ends_with(line) &&
                   link.received[link.received.size() - line.size() - 1] == '\n';
        };
        if (endsWithLine(kDone)) {
            link.readDone = true;
            link.fresh =
                ParseSnapshot(std::string_view(link.received)
                                  .substr(kAnswered.size(),
                                          link.received.size() - kAnswered.size() - kDone.size()));
        } else if (endsWithLine(kFailed)) {
            link.readDone = true;
        }
    }
}

// Reaps the helper once it has ended (it ends early where it has nothing to deliver), so that it
// does not stay a zombie.
void ReapHelper() {
    if (classLink->helper > 0 &&
        waitpid(classLink->helper, nullptr, WNOHANG) == classLink->helper) {
        classLink->helper = -1;
    }
}

}  // namespace

void StartClassLink() {
    if (classLink) {
        return;
    }
    std::string root = ReadClassRoot();
    const std::string cacheFolder = UserCacheFolder();
    const std::string dataFolder = UserDataFolder();
    int ends[2];
    if (root.empty() || cacheFolder.empty() || dataFolder.empty() ||
        socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        return;
    }
    classLink.emplace();
    classLink->cachePath = cacheFolder + "/classes.txt";
    classLink->outboxRoot = dataFolder + "/classes";
    classLink->started = Clock::now();
    classLink->socket = ends[0];
    // Not waited for here: the helper ends with the drill, or at once where it has nothing to
    // deliver, and is reaped then (ReapHelper), so start-up never waits for it to be scheduled.
    const pid_t helper = fork();
    if (helper == 0) {
        close(ends[0]);
        RunHelper(ends[1], root, classLink->cachePath, classLink->outboxRoot);
    }
    close(ends[1]);
    if (helper < 0) {
        close(ends[0]);
        classLink.reset();
        return;
    }
    classLink->helper = helper;
}

ClassValues TakeClassValues() {
    if (!classLink) {
        return {};
    }
    LinkState& link = *classLink;
    Receive(Clock::now(), [] { return false; });
    // Local, and read only where it may serve.
    const std::optional<ClassSnapshot> cached =
        link.readDone && link.fresh ? std::nullopt : ReadCache(link.cachePath);
    if (!cached) {
        Receive(link.started + kFirstAnswerWait, [&] { return link.rootAnswered; });
    }
    if (link.rootAnswered) {
        Receive(Clock::now() + (cached ? kReadWait : kFirstReadWait), [] { return false; });
    }
    ReapHelper();
    const std::optional<ClassSnapshot>& taken = link.readDone && link.fresh ? link.fresh : cached;
    if (!taken) {
        return {};
    }
    classesInEffect = taken->classes;
    return taken->values;
}

void PostToClasses(std::string_view block) {
    if (!classLink) {
        return;
    }
    Receive(Clock::now(), [] { return false; });
    ReapHelper();
    // What the helper found, also after a late answer.
    const std::vector<std::string>& classes =
        classLink->fresh ? classLink->fresh->classes : classesInEffect;
    if (classes.empty()) {
        return;
    }
    for (const std::string& klass : classes) {
        ClassOutbox(OutboxFolder(classLink->outboxRoot, klass)).Post(block);
    }
    // A byte the helper cannot take now (a full buffer while the server hangs) is not needed:
    // its next delivery takes every block waiting.
    while (send(classLink->socket, "p", 1, MSG_DONTWAIT | MSG_NOSIGNAL) < 0 && errno == EINTR) {
    }
}

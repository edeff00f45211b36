// A class's outbox: each block kept whole in a numbered file, and delivered to the class file by
// its length, with a record written before and after each append so that a kill at any moment
// loses or doubles nothing.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_outbox.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "file_bytes.h"

namespace {

constexpr char kRecordName[] = "delivered";
constexpr char kBlockEnding[] = ".blk";
constexpr char kPostingStart[] = ".post-";  // a block being written, named by its writer's pid
constexpr mode_t kReportMode = 0640;  // the child writes, the teachers (the file's group) read

// The class file as the last delivery left it, and the last block it held then.
struct Record {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t classLength = 0;
    std::uint64_t lastBlock = 0;
};

Record ReadRecord(const std::string& folder) {
    const std::optional<std::string> text = ReadFileBytes(folder + "/" + kRecordName);
    Record record;
    if (!text ||
        std::sscanf(text->c_str(), "%" SCNu64 " %" SCNu64 " %" SCNd64 " %" SCNu64, &record.device,
                    &record.inode, &record.classLength, &record.lastBlock) != 4) {
        return {};
    }
    return record;
}

// Replaces the record in one durable step.
bool WriteRecord(const std::string& folder, const Record& record) {
    char text[128];
    std::snprintf(text, sizeof text, "%" PRIu64 " %" PRIu64 " %" PRId64 " %" PRIu64 "\n",
                  record.device, record.inode, record.classLength, record.lastBlock);
    const int error = ReplaceFile(folder + "/" + kRecordName, text);
    errno = error;
    return error == 0;
}

std::string BlockName(std::uint64_t number) {
    char name[32];
    std::snprintf(name, sizeof name, "%020" PRIu64 "%s", number, kBlockEnding);
    return name;
}

// The numbered blocks in the folder, in order; a block being written is none yet. Files a
// killed post left behind are removed on the way.
std::vector<std::uint64_t> BlockNumbers(const std::string& folder) {
    std::vector<std::uint64_t> numbers;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        std::uint64_t number = 0;
        pid_t writer = 0;
        if (name.ends_with(kBlockEnding) && std::sscanf(name.c_str(), "%" SCNu64, &number) == 1 &&
            name == BlockName(number)) {
            numbers.push_back(number);
        } else if (std::sscanf(name.c_str(), ".post-%d", &writer) == 1 && kill(writer, 0) != 0 &&
                   errno == ESRCH) {
            std::filesystem::remove(entry.path(), error);
        }
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// The child's report file in the class, made where there is none (never through a link).
int OpenClassFile(const ClassFolder& klass, const std::string& relative) {
    for (;;) {
        int fd = klass.OpenFile(relative, O_WRONLY | O_APPEND);
        if (fd >= 0 || errno != ENOENT) {
            return fd;
        }
        fd = klass.OpenFile(relative, O_WRONLY | O_APPEND | O_CREAT | O_EXCL, kReportMode);
        if (fd >= 0) {
            fchmod(fd, kReportMode);  // whatever the umask took away
            return fd;
        }
        if (errno != EEXIST) {
            return -1;
        }
    }
}

}  // namespace

bool ClassOutbox::Post(std::string_view block) const {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    const std::string posting = folder_ + "/" + kPostingStart + std::to_string(getpid());
    const int fd =
        open(posting.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    // Not flushed to disk: the block outlives the process once written, as the report file's
    // does, and the time-up it belongs to is not held up.
    const bool written = WriteAll(fd, block);
    if (close(fd) != 0 || !written) {
        unlink(posting.c_str());
        return false;
    }
    // The folder is looked at before the record: a delivery writes the record before it removes
    // the blocks it delivered, so the number taken is past every block delivered or waiting.
    const std::vector<std::uint64_t> numbers = BlockNumbers(folder_);
    std::uint64_t number =
        std::max(numbers.empty() ? 0 : numbers.back(), ReadRecord(folder_).lastBlock) + 1;
    while (link(posting.c_str(), (folder_ + "/" + BlockName(number)).c_str()) != 0) {
        if (errno != EEXIST) {
            unlink(posting.c_str());
            return false;
        }
        ++number;  // another drill of the account posted at the same moment
    }
    unlink(posting.c_str());
    return true;
}

Delivery ClassOutbox::Deliver(const ClassFolder& klass, const std::string& reportName) const {
    const int lock = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0) {
        return Delivery::kNoOutbox;
    }
    while (flock(lock, LOCK_EX) != 0) {
        if (errno != EINTR) {
            CloseKeepingErrno(lock);
            return Delivery::kNoOutbox;
        }
    }
    const Record last = ReadRecord(folder_);
    std::string waiting;  // the blocks the last delivery had not finished, in order
    std::uint64_t lastNumber = last.lastBlock;
    for (const std::uint64_t number : BlockNumbers(folder_)) {
        const std::string path = folder_ + "/" + BlockName(number);
        if (number <= last.lastBlock) {
            unlink(path.c_str());  // delivered; a kill came before its removal
            continue;
        }
        std::optional<std::string> block = ReadFileBytes(path);
        if (!block) {
            CloseKeepingErrno(lock);
            return Delivery::kNoOutbox;
        }
        waiting += *block;
        lastNumber = number;
    }
    const int fd = OpenClassFile(klass, std::string("reports/") + reportName);
    struct stat file;
    if (fd < 0 || fstat(fd, &file) != 0) {
        if (fd >= 0) {
            CloseKeepingErrno(fd);
        }
        CloseKeepingErrno(lock);
        return Delivery::kUnreachable;
    }
    if (file.st_uid != geteuid()) {
        close(fd);
        close(lock);
        return Delivery::kSquatted;
    }
    const auto waitingLength = static_cast<std::int64_t>(waiting.size());
    std::int64_t delivered = 0;
    if (last.device == file.st_dev && last.inode == file.st_ino &&
        file.st_size >= last.classLength && file.st_size - last.classLength <= waitingLength) {
        // Whatever the file gained since is ours: a delivery that was cut short.
        delivered = file.st_size - last.classLength;
    } else if (!WriteRecord(folder_, {file.st_dev, file.st_ino, file.st_size, last.lastBlock})) {
        // A file new to the outbox, or changed by someone else (removed, cut short, written to):
        // its length now is where the waiting blocks begin, recorded before any is written.
        CloseKeepingErrno(fd);
        CloseKeepingErrno(lock);
        return Delivery::kNoOutbox;
    }
    Delivery result = Delivery::kDone;
    if (delivered < waitingLength) {
        // A write cut short is finished by the next delivery, which counts the bytes it left.
        if (!WriteAll(fd, std::string_view(waiting).substr(static_cast<std::size_t>(delivered))) ||
            fsync(fd) != 0 || fstat(fd, &file) != 0) {
            result = Delivery::kUnreachable;
        }
    }
    if (result == Delivery::kDone && lastNumber != last.lastBlock) {
        if (WriteRecord(folder_, {file.st_dev, file.st_ino, file.st_size, lastNumber})) {
            for (const std::uint64_t number : BlockNumbers(folder_)) {
                if (number <= lastNumber) {
                    unlink((folder_ + "/" + BlockName(number)).c_str());
                }
            }
        } else {
            result = Delivery::kNoOutbox;
        }
    }
    CloseKeepingErrno(fd);
    CloseKeepingErrno(lock);
    return result;
}

// Reads a class's report files child by child, checking each file's owner against the login its
// name gives, and works out the rows, the summary, the CSV and the class's practice set.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_reading.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <optional>
#include <utility>

#include "class_folder.h"
#include "class_layout.h"
#include "file_bytes.h"
#include "progress_columns.h"

namespace {

std::string AccountName(uid_t uid) {
    const passwd* account = getpwuid(uid);
    // An account the system does not know is named by its number, as "uid 1002".
    return account != nullptr ? account->pw_name : "uid " + std::to_string(uid);
}

// Reads the file at name, from the reports folder, into child: counted, suspect or unread.
void ReadChildFile(const ClassFolder& folder, const std::string& reports, const std::string& name,
                   ChildReports& child) {
    // path only names the file in messages; the file itself is opened relative to the class
    // folder.
    const std::string path = reports + "/" + name;
    const int fd = folder.OpenFile(std::string(kReportsFolderName) + "/" + name, O_RDONLY);
    if (fd < 0) {
        // A link (ELOOP) or something that is not a regular file (EINVAL, EISDIR) makes the file
        // suspect. Any other failure leaves it unread, with the error's text.
        if (errno == ELOOP || errno == EINVAL || errno == EISDIR) {
            child.suspect.push_back(
                {path, errno == ELOOP ? "is a symbolic link" : "is not a regular file"});
        } else {
            child.unread.push_back({path, FileErrorText(errno)});
        }
        return;
    }
    if (!IsOwnedByLogin(fd, child.login)) {
        struct stat file;
        const bool looked = fstat(fd, &file) == 0;
        // errno is taken right after fstat, before close can change it.
        const int error = errno;
        close(fd);
        if (!looked) {
            child.unread.push_back({path, FileErrorText(error)});
        } else {
            // When the login names no account, the reason says "names no account" instead of
            // naming an owner.
            child.suspect.push_back(
                {path, getpwnam(child.login.c_str()) != nullptr
                           ? "belongs to " + AccountName(file.st_uid) + ", not to " + child.login
                           : "names no account"});
        }
        return;
    }
    ReportReader reader;
    const bool read =
        ReadDescriptorInPieces(fd, [&reader](std::string_view piece) { reader.Feed(piece); });
    // errno is saved before close, so a failed read reports its own error.
    const int error = errno;
    close(fd);
    if (!read) {
        child.unread.push_back({path, FileErrorText(error)});
        return;
    }
    // counted and readings grow together, so the n-th path and the n-th reading come from the same
    // file.
    child.counted.push_back(path);
    child.readings.push_back(reader.Finish());
}

// Why the reports folder at path could not be listed, the error being error.
std::string UnlistedReason(const std::string& path, int error) {
    struct stat link;
    // The link reason is given only for ELOOP or ENOTDIR, with lstat confirming a link at path.
    // Any other error, or a failing lstat, gives the error's own text.
    const bool isLink = (error == ELOOP || error == ENOTDIR) && lstat(path.c_str(), &link) == 0 &&
                        S_ISLNK(link.st_mode);
    return isLink ? "it is a symbolic link, which is never followed" : FileErrorText(error);
}

}  // namespace

Outcome ReadClassReports(const std::string& classFolder, const std::string& onlyLogin,
                         const std::function<void(ChildReports)>& each) {
    const std::string reports = classFolder + "/" + kReportsFolderName;
    std::optional<ClassFolder> folder = ClassFolder::Open(classFolder);
    std::optional<std::vector<std::string>> names;
    if (folder) {
        names = folder->List(kReportsFolderName);
    }
    // names stays empty when the class folder cannot be opened or the reports folder cannot be
    // listed. The message then names whichever folder failed, with errno from that failure.
    if (!names) {
        const int error = errno;
        return Outcome::Failure(
            CannotReadText({folder ? reports : classFolder,
                            folder ? UnlistedReason(reports, error) : FileErrorText(error)}));
    }
    // Sorting the names keeps each child's files in name order, and the map keeps the children in
    // login order.
    std::sort(names->begin(), names->end());
    std::map<std::string, std::vector<std::string>> filesByLogin;
    for (const std::string& name : *names) {
        std::optional<ReportFileOwner> owner = ParseReportFileName(name);
        // Names that give no owner are passed over, as are other children's files when onlyLogin
        // is set.
        if (owner && (onlyLogin.empty() || owner->login == onlyLogin)) {
            filesByLogin[owner->login].push_back(name);
        }
    }
    for (const auto& [login, files] : filesByLogin) {
        // Each child is built and handed over before the next child's files are read, so only one
        // child's readings are held at a time.
        ChildReports child{login, {}, {}, {}, {}};
        for (const std::string& name : files) {
            ReadChildFile(*folder, reports, name, child);
        }
        each(std::move(child));
    }
    return {};
}

Outcome ReadClass(const std::string& classFolder, int latestSessions, ClassReading& reading) {
    // reading is reset first, so a failure leaves it with the folder and session count but no
    // children.
    reading = {classFolder, latestSessions, {}, 0};
    return ReadClassReports(classFolder, "", [&reading, latestSessions](ChildReports child) {
        ReportReading merged = MergeReadings(std::move(child.readings));
        reading.unreadableBlocks += merged.unreadableBlocks;
        const Progress progress(std::move(merged.sessions));
        ChildFigures& figures = reading.children.emplace_back();
        figures.login = std::move(child.login);
        figures.sessions = progress.Sessions().size();
        // lastSeen stays 0 for a child without sessions.
        if (figures.sessions > 0) {
            figures.lastSeen = progress.Sessions().back().localTime;
        }
        figures.characters = progress.Characters();
        figures.latest = progress.LatestAnswers(latestSessions);
        figures.countedFiles = child.counted.size();
        figures.suspect = std::move(child.suspect);
        figures.unread = std::move(child.unread);
    });
}

Outcome ReadChildReports(const std::string& classFolder, const std::string& login,
                         ReportFiles& files) {
    files = {};
    // When the login has no report files, the callback never runs and files stays empty.
    return ReadClassReports(classFolder, login, [&files](ChildReports child) {
        files.reading = MergeReadings(std::move(child.readings));
        files.read = std::move(child.counted);
        files.unread = std::move(child.unread);
    });
}

std::vector<char> ChooseClassPracticeSet(const ClassReading& reading, int belowPercent,
                                         int sharePercent) {
    std::vector<char> chosen;
    for (int position = 0; position < kLetterCount; ++position) {
        std::int64_t asked = 0;
        std::int64_t below = 0;
        for (const ChildFigures& child : reading.children) {
            const Answers& answers = child.latest[position];
            // A child counts as asked when it has any answers in the character.
            asked += answers.Total() > 0;
            below += answers.Below(belowPercent);
        }
        // The share is compared without division. With 5 children asked and sharePercent 50, 3
        // below gives 300 >= 250 and the character is chosen, while 2 below gives 200 < 250 and it
        // is not. A character that no child was asked is never chosen.
        if (asked > 0 && below * 100 >= sharePercent * asked) {
            chosen.push_back(kLetterOrder[position]);
        }
    }
    return chosen;
}

std::string ClassSummaryTable(const ClassReading& reading) {
    // Each child's lines start with its login and a TAB, in the order of reading.children.
    std::string text = "Child\t" + SummaryTitles();
    for (const ChildFigures& child : reading.children) {
        text += SummaryLines(child.characters, child.login + "\t");
    }
    return text;
}

Outcome ClassSessionsCsv(const std::string& classFolder, std::string& csv) {
    // The title line is written first, so after a failure csv holds only that line.
    csv = std::string("child,") + kSessionsCsvTitles + "\n";
    return ReadClassReports(classFolder, "", [&csv](ChildReports child) {
        csv += SessionsCsvLines(Progress(MergeReadings(std::move(child.readings)).sessions),
                                child.login + ",");
    });
}

std::string SuspectFileText(const SuspectFile& file) {
    // The path and the reason are joined by one space.
    return file.path + " " + file.reason;
}

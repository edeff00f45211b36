// Reads a class's report files child by child, checking each file's owner against the login its
// name gives, and works out the rows, the summary, the CSV and the class's practice set.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_reading.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <optional>
#include <utility>

#include "class_files.h"
#include "class_layout.h"
#include "file_bytes.h"
#include "progress_columns.h"

namespace {

// The uid of the account named login, or nothing when there is none.
std::optional<uid_t> AccountId(const std::string& login) {
    const passwd* account = getpwnam(login.c_str());
    return account != nullptr ? std::optional<uid_t>(account->pw_uid) : std::nullopt;
}

std::string AccountName(uid_t uid) {
    const passwd* account = getpwuid(uid);
    return account != nullptr ? account->pw_name : "uid " + std::to_string(uid);
}

// Reads the file at name, from the reports folder, into child: counted, suspect or unread.
void ReadChildFile(const ReportsFolder& folder, const std::string& name,
                   const std::optional<uid_t>& owner, ChildReports& child) {
    const std::string path = folder.Path() + "/" + name;
    struct stat file;
    const int fd = folder.OpenForReading(name, file);
    if (fd < 0) {
        if (errno == ELOOP || errno == EINVAL) {
            child.suspect.push_back(
                {path, errno == ELOOP ? "is a symbolic link" : "is not a regular file"});
        } else {
            child.unread.push_back({path, FileErrorText(errno)});
        }
        return;
    }
    if (!owner || file.st_uid != *owner) {
        child.suspect.push_back(
            {path, owner ? "belongs to " + AccountName(file.st_uid) + ", not to " + child.login
                         : "names no account"});
        close(fd);
        return;
    }
    ReportReader reader;
    const bool read =
        ReadDescriptorInPieces(fd, [&reader](std::string_view piece) { reader.Feed(piece); });
    const int error = errno;
    close(fd);
    if (!read) {
        child.unread.push_back({path, FileErrorText(error)});
        return;
    }
    child.counted.push_back(path);
    child.readings.push_back(reader.Finish());
}

}  // namespace

Outcome ReadClassReports(const std::string& classFolder, const std::string& onlyLogin,
                         const std::function<void(ChildReports)>& each) {
    const ReportsFolder folder(classFolder);
    const std::optional<std::vector<std::string>> names = folder.Names();
    if (!names) {
        return Outcome::Failure(CannotReadText(
            {folder.Path(), errno == ELOOP ? "it is a symbolic link, which is never followed"
                                           : FileErrorText(errno)}));
    }
    std::map<std::string, std::vector<std::string>> filesByLogin;
    for (const std::string& name : *names) {
        std::optional<ReportFileOwner> owner = ParseReportFileName(name);
        if (owner && (onlyLogin.empty() || owner->login == onlyLogin)) {
            filesByLogin[owner->login].push_back(name);
        }
    }
    for (const auto& [login, files] : filesByLogin) {
        ChildReports child{login, {}, {}, {}, {}};
        const std::optional<uid_t> owner = AccountId(login);
        for (const std::string& name : files) {
            ReadChildFile(folder, name, owner, child);
        }
        each(std::move(child));
    }
    return {};
}

Outcome ReadClass(const std::string& classFolder, int latestSessions, ClassReading& reading) {
    reading = {classFolder, latestSessions, {}, 0};
    return ReadClassReports(classFolder, "", [&reading, latestSessions](ChildReports child) {
        ReportReading merged = MergeReadings(std::move(child.readings));
        reading.unreadableBlocks += merged.unreadableBlocks;
        const Progress progress(std::move(merged.sessions));
        ChildFigures& figures = reading.children.emplace_back();
        figures.login = std::move(child.login);
        figures.sessions = progress.Sessions().size();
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
            asked += answers.Total() > 0;
            below += answers.Below(belowPercent);
        }
        if (asked > 0 && below * 100 >= sharePercent * asked) {
            chosen.push_back(kLetterOrder[position]);
        }
    }
    return chosen;
}

std::string ClassSummaryTable(const ClassReading& reading) {
    std::string text = "Child\t" + SummaryTitles();
    for (const ChildFigures& child : reading.children) {
        text += SummaryLines(child.characters, child.login + "\t");
    }
    return text;
}

Outcome ClassSessionsCsv(const std::string& classFolder, std::string& csv) {
    csv = std::string("child,") + kSessionsCsvTitles + "\n";
    return ReadClassReports(classFolder, "", [&csv](ChildReports child) {
        csv += SessionsCsvLines(Progress(MergeReadings(std::move(child.readings)).sessions),
                                child.login + ",");
    });
}

std::string SuspectFileText(const SuspectFile& file) {
    return file.path + " " + file.reason;
}

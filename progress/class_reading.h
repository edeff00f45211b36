// A class's report files, read for the teacher's view: each child's files found by their names
// (classroom/class_layout.h), counted only when that child's account owns them, and kept per
// child as the figures its row shows; a child's whole history is read again when it is wanted.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "outcome.h"
#include "progress.h"
#include "report_sources.h"

// A file in the reports folder that bears a child's name but is not that child's own (another
// account's, a link, not a regular file), and why; it is never read or counted.
struct SuspectFile {
    std::string path;
    std::string reason;  // "belongs to bob, not to anna"
};

// One child's report files as read: those it owns, each file's sessions, and the others.
struct ChildReports {
    std::string login;
    std::vector<std::string> counted;     // paths, in name order
    std::vector<ReportReading> readings;  // of the counted files, in the same order
    std::vector<SuspectFile> suspect;
    std::vector<UnreadFile> unread;  // its own that could not be read
};

// Reads the report files of the class folder's reports folder, each once, and hands them to each
// child by child, in login order, holding one child's sessions at a time; only onlyLogin's when
// it is not empty. Files whose names are not LOGIN@HOST.txt are passed over. Fails, having handed
// over nothing, when the reports folder cannot be listed (or is a link).
Outcome ReadClassReports(const std::string& classFolder, const std::string& onlyLogin,
                         const std::function<void(ChildReports)>& each);

// What the teacher's view keeps of one child: the figures of its row, not its sessions.
struct ChildFigures {
    std::string login;
    std::size_t sessions = 0;
    std::int64_t lastSeen = 0;  // local time of its latest session, when it has sessions
    std::array<CharacterFigures, kLetterCount> characters{};
    // Per character, its answers in its latest ClassReading::latestSessions sessions.
    std::array<Answers, kLetterCount> latest{};
    std::size_t countedFiles = 0;
    std::vector<SuspectFile> suspect;
    std::vector<UnreadFile> unread;
};

struct ClassReading {
    std::string folder;
    int latestSessions = kRecentSessions;
    std::vector<ChildFigures> children;  // in login order
    std::int64_t unreadableBlocks = 0;
};

// Reads the class folder's reports into reading, keeping per child what ChildFigures holds, its
// latest answers over latestSessions sessions of each character.
Outcome ReadClass(const std::string& classFolder, int latestSessions, ClassReading& reading);

// One child's every session, from all its counted files merged by time, for the progress window.
Outcome ReadChildReports(const std::string& classFolder, const std::string& login,
                         ReportFiles& files);

// The share of a class's children asked a character who are below the threshold in it for the
// character to be in the class's practice set, unless chosen: half, so that the class's set holds
// what most of the class finds hard, while a child who finds more hard gets a set of its own.
constexpr int kDefaultSharePercent = 50;

// In table order, the characters below belowPercent over their latest sessions for at least
// sharePercent of the children who were asked them.
std::vector<char> ChooseClassPracticeSet(const ClassReading& reading, int belowPercent,
                                         int sharePercent);

// A title line, then one line per child and character asked, its cells separated by TABs: the
// child's login, then the cells of the summary's per-character table.
std::string ClassSummaryTable(const ClassReading& reading);

// "child,time,character,right,wrong,percent" and one line per child, session and character.
Outcome ClassSessionsCsv(const std::string& classFolder, std::string& csv);

// "reports/anna@pc2.txt belongs to bob, not to anna", without a full stop.
std::string SuspectFileText(const SuspectFile& file);

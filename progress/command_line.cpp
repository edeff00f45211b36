// Parses the command line and runs the summary or the practice-set store.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <charconv>

#include "practice_set.h"
#include "progress.h"
#include "progress_columns.h"
#include "report_sources.h"

namespace {

constexpr char kProgramName[] = "dudevar-progress";
constexpr char kUsage[] =
    "usage: dudevar-progress [--summary [FILE...] | --practise [--below PERCENT] "
    "[--sessions N]]";

// Reads the option's value, text, into number: a whole number from 1 to most.
Outcome TakeNumber(const std::string& option, const std::string& text, int most, int& number) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > most) {
        return Outcome::Failure(option + " takes a whole number from 1 to " + std::to_string(most) +
                                ", not " + text);
    }
    number = value;
    return {};
}

int Fail(std::ostream& err, const std::string& message, int status) {
    err << kProgramName << ": " << message << "\n";
    return status;
}

// Reads the named files, or else the default ones that exist; false after reporting. A named
// file that cannot be read stops it, as does a default one when none of them could be read; a
// default file that cannot be read among others that can, say the install's report of another
// account, is left out with a line saying so.
bool ReadSessions(const std::vector<std::string>& files, ReportReading& reading,
                  std::ostream& err) {
    ReportFiles read = ReadReportFiles(files.empty() ? ExistingReportPaths() : files);
    if (!read.unread.empty() && (!files.empty() || read.read.empty())) {
        Fail(err, CannotReadText(read.unread.front()), 1);
        return false;
    }
    for (const UnreadFile& file : read.unread) {
        err << kProgramName << ": " << LeftOutFileText(file) << "\n";
    }
    reading = std::move(read.reading);
    if (reading.unreadableBlocks > 0) {
        err << kProgramName << ": " << UnreadableBlocksText(reading.unreadableBlocks) << "\n";
    }
    return true;
}

int Summary(const std::vector<std::string>& files, std::ostream& out, std::ostream& err) {
    ReportReading reading;
    if (!ReadSessions(files, reading, err)) {
        return 1;
    }
    out << SummaryTable(Progress(std::move(reading.sessions)));
    return 0;
}

int Practise(int belowPercent, int sessions, std::ostream& out, std::ostream& err) {
    ReportReading reading;
    if (!ReadSessions({}, reading, err)) {
        return 1;
    }
    const std::vector<char> chosen =
        ChoosePracticeSet(Progress(std::move(reading.sessions)), belowPercent, sessions);
    if (chosen.empty()) {
        out << NoneBelowText(belowPercent, sessions, "nothing was stored") << "\n";
        return 0;
    }
    const Outcome stored = StorePracticeSet(chosen);
    if (!stored.Worked()) {
        return Fail(err, stored.Message(), 1);
    }
    out << CharacterList(chosen) << "\n";
    return 0;
}

}  // namespace

std::optional<int> RunCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                                  std::ostream& err) {
    if (arguments.empty()) {
        return std::nullopt;
    }
    const std::string& command = arguments.front();
    if (command == "--help") {
        out << kUsage << "\n";
        return 0;
    }
    if (command == "--summary") {
        std::vector<std::string> files(arguments.begin() + 1, arguments.end());
        for (const std::string& file : files) {
            if (file.starts_with("--")) {
                return Fail(err, "unknown option " + file + "; " + kUsage, 2);
            }
        }
        return Summary(files, out, err);
    }
    if (command != "--practise") {
        return Fail(err, "unknown option " + command + "; " + kUsage, 2);
    }
    int belowPercent = kDefaultBelowPercent;
    int sessions = kRecentSessions;
    for (std::size_t i = 1; i < arguments.size(); i += 2) {
        const std::string& option = arguments[i];
        const bool isBelow = option == "--below";
        if ((!isBelow && option != "--sessions") || i + 1 == arguments.size()) {
            return Fail(err, "unexpected " + option + "; " + kUsage, 2);
        }
        const Outcome taken = TakeNumber(option, arguments[i + 1],
                                         isBelow ? kMostBelowPercent : kMostPracticeSessions,
                                         isBelow ? belowPercent : sessions);
        if (!taken.Worked()) {
            return Fail(err, taken.Message(), 2);
        }
    }
    return Practise(belowPercent, sessions, out, err);
}

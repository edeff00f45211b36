// Parses the command line and runs the summary or the practice-set store, of the account's own
// reports or of a class, or makes a class folder.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>

#include "class_reading.h"
#include "class_setup.h"
#include "practice_set.h"
#include "progress.h"
#include "progress_columns.h"
#include "report_sources.h"

namespace {

// Every error line starts with this name, followed by a colon; Fail and the left-out notes print
// it.
constexpr char kProgramName[] = "dudevar-progress";
// Printed alone for --help and added after every message about a wrong option.
constexpr char kUsage[] =
    "usage: dudevar-progress [--summary [FILE...] | --practise [--below PERCENT] "
    "[--sessions N] | --class DIR [--summary | --practise [--child LOGIN] [--below PERCENT] "
    "[--sessions N] [--share PERCENT]] | --create-class DIR --group GROUP --teachers GROUP]";

using Options = std::map<std::string, std::string>;

// Reads the option's value, text, into number: a whole number from 1 to most.
Outcome TakeNumber(const std::string& option, const std::string& text, int most, int& number) {
    // from_chars must take the whole text and the value must fall between 1 and most. With most
    // 100, "100" is taken, while "0", "101", "12x", " 5" and a value too large for an int all
    // fail.
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > most) {
        return Outcome::Failure(option + " takes a whole number from 1 to " + std::to_string(most) +
                                ", not " + text);
    }
    // number changes only on success, so a failed option leaves its default untouched.
    number = value;
    return {};
}

// Takes the arguments from first on as pairs of an option among allowed and its value.
Outcome TakeOptions(const std::vector<std::string>& arguments, std::size_t first,
                    std::initializer_list<std::string_view> allowed, Options& options) {
    // The arguments are taken two at a time from first on: with "--practise --below 30" from index
    // 1, --below gets "30". An option not allowed, a last option without its value, or one given
    // twice stops with the usage.
    for (std::size_t i = first; i < arguments.size(); i += 2) {
        const std::string& option = arguments[i];
        if (std::find(allowed.begin(), allowed.end(), option) == allowed.end() ||
            i + 1 == arguments.size() || options.contains(option)) {
            return Outcome::Failure("unexpected " + option + "; " + kUsage);
        }
        options[option] = arguments[i + 1];
    }
    return {};
}

// The practice set's numbers from options, where given, each from 1 to its most.
Outcome TakeNumbers(const Options& options, int& belowPercent, int& sessions, int& sharePercent) {
    // Each option is tied to the number it sets and its limit; --share is held to the same limit
    // as --below. An option not given keeps the caller's default.
    const struct {
        const char* option;
        int most;
        int& number;
    } numbers[] = {{"--below", kMostBelowPercent, belowPercent},
                   {"--sessions", kMostPracticeSessions, sessions},
                   {"--share", kMostBelowPercent, sharePercent}};
    for (const auto& number : numbers) {
        const auto given = options.find(number.option);
        if (given == options.end()) {
            continue;
        }
        if (Outcome taken = TakeNumber(number.option, given->second, number.most, number.number);
            !taken.Worked()) {
            return taken;
        }
    }
    return {};
}

// Writes the message after the program's name and gives back status, so callers can return it
// directly: in this file 2 for a wrong command line and 1 for a read or store that failed.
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
    // With no files named and two defaults, one readable: the other is only named on err and
    // reading goes on. With files named, the first unread one stops everything.
    ReportFiles read = ReadReportFiles(files.empty() ? ExistingReportPaths() : files);
    if (!read.unread.empty() && (!files.empty() || read.read.empty())) {
        Fail(err, CannotReadText(read.unread.front()), 1);
        return false;
    }
    for (const UnreadFile& file : read.unread) {
        err << kProgramName << ": " << LeftOutFileText(file) << "\n";
    }
    reading = std::move(read.reading);
    // Unreadable blocks are only counted on err; the sessions that were read are still used.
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
    // Progress takes the sessions by move; reading is not used after this.
    out << SummaryTable(Progress(std::move(reading.sessions)));
    return 0;
}

// Stores chosen with store and prints it, or says why nothing was chosen or stored.
int StoreChosen(const std::vector<char>& chosen, const std::string& noneBelow,
                const std::function<Outcome(const std::vector<char>&)>& store, std::ostream& out,
                std::ostream& err) {
    // Having nothing to choose is not a failure: the reason goes to out, nothing is stored and the
    // status is 0.
    if (chosen.empty()) {
        out << noneBelow << "\n";
        return 0;
    }
    const Outcome stored = store(chosen);
    if (!stored.Worked()) {
        return Fail(err, stored.Message(), 1);
    }
    // The set is printed only once store has worked.
    out << CharacterList(chosen) << "\n";
    return 0;
}

// Only the default report files are read, as no files are named here.
int Practise(int belowPercent, int sessions, std::ostream& out, std::ostream& err) {
    ReportReading reading;
    if (!ReadSessions({}, reading, err)) {
        return 1;
    }
    return StoreChosen(
        ChoosePracticeSet(Progress(std::move(reading.sessions)), belowPercent, sessions),
        NoneBelowText(belowPercent, sessions, "nothing was stored"), StorePracticeSet, out, err);
}

// Reads the class into reading; false after reporting. The files of the class that were not
// counted, and the blocks that could not be read, are named on err.
bool ReadClassFigures(const std::string& folder, int latestSessions, ClassReading& reading,
                      std::ostream& err) {
    // Suspect and left-out files and unreadable blocks are reported but do not stop the class from
    // being read.
    if (const Outcome read = ReadClass(folder, latestSessions, reading); !read.Worked()) {
        Fail(err, read.Message(), 1);
        return false;
    }
    for (const ChildFigures& child : reading.children) {
        for (const SuspectFile& file : child.suspect) {
            err << kProgramName << ": " << SuspectFileText(file) << ", and was not counted\n";
        }
        for (const UnreadFile& file : child.unread) {
            err << kProgramName << ": " << LeftOutFileText(file) << "\n";
        }
    }
    if (reading.unreadableBlocks > 0) {
        err << kProgramName << ": " << UnreadableBlocksText(reading.unreadableBlocks) << "\n";
    }
    return true;
}

int ClassSummary(const std::string& folder, std::ostream& out, std::ostream& err) {
    ClassReading reading;
    // The summary always covers kRecentSessions latest sessions; --sessions is not accepted with
    // --summary.
    if (!ReadClassFigures(folder, kRecentSessions, reading, err)) {
        return 1;
    }
    out << ClassSummaryTable(reading);
    return 0;
}

// Numbers start at their defaults and are overridden by those given. Without --child the whole
// class's figures over sessions choose the set; with it, only that child's reports do.
int ClassPractise(const std::string& folder, const Options& options, std::ostream& out,
                  std::ostream& err) {
    int belowPercent = kDefaultBelowPercent;
    int sessions = kRecentSessions;
    int sharePercent = kDefaultSharePercent;
    if (const Outcome taken = TakeNumbers(options, belowPercent, sessions, sharePercent);
        !taken.Worked()) {
        return Fail(err, taken.Message(), 2);
    }
    const auto child = options.find("--child");
    if (child == options.end()) {
        ClassReading reading;
        if (!ReadClassFigures(folder, sessions, reading, err)) {
            return 1;
        }
        return StoreChosen(
            ChooseClassPracticeSet(reading, belowPercent, sharePercent),
            ClassNoneBelowText(belowPercent, sessions, sharePercent, "nothing was stored"),
            [&folder](const std::vector<char>& chosen) {
                return StoreClassPracticeSet(folder, chosen);
            },
            out, err);
    }
    // Checked after TakeNumbers, so a --share with a bad value reports its number first.
    if (options.contains("--share")) {
        return Fail(
            err, std::string("--share is for the whole class, not for one --child; ") + kUsage, 2);
    }
    const std::string& login = child->second;
    ReportFiles files;
    if (const Outcome read = ReadChildReports(folder, login, files); !read.Worked()) {
        return Fail(err, read.Message(), 1);
    }
    // The child's set is chosen from its own progress, the same way as an account's own reports.
    return StoreChosen(
        ChoosePracticeSet(Progress(std::move(files.reading.sessions)), belowPercent, sessions),
        NoneBelowText(belowPercent, sessions, "nothing was stored"),
        [&folder, &login](const std::vector<char>& chosen) {
            return StoreChildPracticeSet(folder, login, chosen);
        },
        out, err);
}

// There are at least three arguments here: exactly two with --class is taken by ClassToShow before
// this is reached, and fewer by the needs-a-folder check.
int Class(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const std::string& folder = arguments[1];
    const std::string& command = arguments[2];
    if (command == "--summary" && arguments.size() == 3) {
        return ClassSummary(folder, out, err);
    }
    Options options;
    // The message names the first argument that does not fit: after --summary, the one following
    // it; otherwise the command itself.
    const Outcome taken =
        command == "--practise"
            ? TakeOptions(arguments, 3, {"--child", "--below", "--sessions", "--share"}, options)
            : Outcome::Failure("unexpected " + arguments[command == "--summary" ? 3 : 2] + "; " +
                               kUsage);
    if (!taken.Worked()) {
        return Fail(err, taken.Message(), 2);
    }
    return ClassPractise(folder, options, out, err);
}

int CreateClass(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    Options options;
    if (const Outcome taken = TakeOptions(arguments, 2, {"--group", "--teachers"}, options);
        !taken.Worked()) {
        return Fail(err, taken.Message(), 2);
    }
    // Repeats and other options are already refused, so a count other than two means one of the
    // pair is missing.
    if (options.size() != 2) {
        return Fail(err, std::string("--create-class needs --group and --teachers; ") + kUsage, 2);
    }
    const std::string& folder = arguments[1];
    const Outcome made = CreateClassFolder(folder, options["--group"], options["--teachers"]);
    if (!made.Worked()) {
        return Fail(err, made.Message(), 1);
    }
    out << "The class folder " << folder << " is ready for the group " << options["--group"]
        << " and its teachers in " << options["--teachers"] << ".\n";
    return 0;
}

}  // namespace

// Exactly "--class DIR" means the class window is to be shown rather than a command run.
std::optional<std::string> ClassToShow(const std::vector<std::string>& arguments) {
    if (arguments.size() == 2 && arguments[0] == "--class") {
        return arguments[1];
    }
    return std::nullopt;
}

// No result means no command-line work: nothing was given, or the class window is to be shown.
// Otherwise the result is the exit status: 0, 1 for a failed read or store, 2 for a wrong command
// line.
std::optional<int> RunCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                                  std::ostream& err) {
    if (arguments.empty() || ClassToShow(arguments)) {
        return std::nullopt;
    }
    const std::string& command = arguments.front();
    if (command == "--help") {
        out << kUsage << "\n";
        return 0;
    }
    if (command == "--summary") {
        // Everything after --summary is a file, but anything starting with "--" is refused rather
        // than read as one.
        std::vector<std::string> files(arguments.begin() + 1, arguments.end());
        for (const std::string& file : files) {
            if (file.starts_with("--")) {
                return Fail(err, "unknown option " + file + "; " + kUsage, 2);
            }
        }
        return Summary(files, out, err);
    }
    // A lone --class or --create-class gets this message before any argument after it is looked
    // at.
    if ((command == "--class" || command == "--create-class") && arguments.size() < 2) {
        return Fail(err, command + " needs a folder; " + kUsage, 2);
    }
    if (command == "--class") {
        return Class(arguments, out, err);
    }
    if (command == "--create-class") {
        return CreateClass(arguments, out, err);
    }
    if (command != "--practise") {
        return Fail(err, "unknown option " + command + "; " + kUsage, 2);
    }
    Options options;
    int belowPercent = kDefaultBelowPercent;
    int sessions = kRecentSessions;
    int sharePercent = kDefaultSharePercent;
    // A plain --practise takes only --below and --sessions, so sharePercent keeps its default and
    // is never passed on.
    if (const Outcome taken = TakeOptions(arguments, 1, {"--below", "--sessions"}, options);
        !taken.Worked()) {
        return Fail(err, taken.Message(), 2);
    }
    if (const Outcome taken = TakeNumbers(options, belowPercent, sessions, sharePercent);
        !taken.Worked()) {
        return Fail(err, taken.Message(), 2);
    }
    return Practise(belowPercent, sessions, out, err);
}

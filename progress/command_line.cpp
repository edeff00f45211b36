// Parses the command line and runs the summary or the practice-set store.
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

// A whole number from first to last inclusive, or nothing.
std::optional<int> NumberIn(const std::string& text, int first, int last) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < first ||
        number > last) {
        return std::nullopt;
    }
    return number;
}

int Fail(std::ostream& err, const std::string& message, int status) {
    err << kProgramName << ": " << message << "\n";
    return status;
}

// Reads the files, or the existing default ones when none is named; false after reporting.
bool ReadSessions(const std::vector<std::string>& files, ReportReading& reading,
                  std::ostream& err) {
    std::string error;
    if (!ReadReportFiles(files.empty() ? ExistingReportPaths() : files, reading, error)) {
        Fail(err, error, 1);
        return false;
    }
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
    const LONG stored = StorePracticeSet(chosen);
    if (stored != ERROR_SUCCESS) {
        return Fail(err, StoreFailureText(stored), 1);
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
        const int most = isBelow ? kMostBelowPercent : kMostPracticeSessions;
        const std::optional<int> number = NumberIn(arguments[i + 1], 1, most);
        if (!number) {
            return Fail(err,
                        option + " takes a whole number from 1 to " + std::to_string(most) +
                            ", not " + arguments[i + 1],
                        2);
        }
        (isBelow ? belowPercent : sessions) = *number;
    }
    return Practise(belowPercent, sessions, out, err);
}

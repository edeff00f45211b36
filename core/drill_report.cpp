// Builds the end-of-drill report text and appends its dated block to the report file; showing the
// text is left to the report window.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill_report.h"

#include <cstdio>
#include <filesystem>

#include "report_format.h"
#include "wrap_int32.h"

namespace {

// The local time as "Tue Mar 05 09:07:02 2013\n": always 24 characters and a LF, with a
// placeholder of that width when the time cannot be converted or its year has more than 4 digits.
std::string DateText(std::time_t now) {
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr || local.tm_year < -1900 ||
        local.tm_year > 9999 - 1900) {
        return "??? ??? ?? ??:??:?? ????\n";
    }
    char text[200];
    std::snprintf(text, sizeof text, "%s %s %02d %02d:%02d:%02d %04d\n",
                  kWeekdayNames[local.tm_wday], kMonthNames[local.tm_mon], local.tm_mday,
                  local.tm_hour, local.tm_min, local.tm_sec, local.tm_year + 1900);
    return text;
}

// The bytes a text-mode stream stores for `text`: each LF becomes CR LF, every other byte stays.
std::string WithCrBeforeEachLf(const std::string& text) {
    std::string bytes;
    bytes.reserve(text.size() * 2);
    for (const char c : text) {
        if (c == '\n') {
            bytes += '\r';
        }
        bytes += c;
    }
    return bytes;
}

// The account's own report file, in folders made as needed with the permissions the umask leaves.
void AppendToUserFile(const std::string& path, const std::string& bytes, AppendFile append) {
    if (path.empty()) {
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    append(path, bytes);
}

struct ReportTexts {
    std::string window;
    std::string block;
};

// Counts are 32-bit values: 100 x correct and correct + wrong wrap around as 32-bit arithmetic
// does, and a line is written only when that sum is above zero, so the division is always safe.
ReportTexts FormReport(const ActiveList& list, std::time_t now) {
    std::string windowText = std::string(kColumnHeading) + "\r\n\r\n";
    std::string fileText =
        "\n\r" + std::string(kBlockStart) + DateText(now) + " \n\r\n\r" + windowText;
    for (std::int32_t i = 0; i < list.count; ++i) {
        const LetterEntry& entry = list.entries[i];
        const std::int32_t answers = WrappingAdd(entry.correct, entry.wrong);
        if (answers <= 0) {
            continue;
        }
        const std::int32_t percent = WrappingMultiply(100, entry.correct) / answers;
        char line[200];
        std::snprintf(line, sizeof line, "%c\t\t%d\t\t%d\t\t%d\r\n", entry.letter, entry.correct,
                      entry.wrong, percent);
        windowText += line;
        fileText += line;
    }
    return {windowText, WithCrBeforeEachLf(fileText)};
}

}  // namespace

std::string DrillReportBlock(const ActiveList& list, std::time_t now) {
    return FormReport(list, now).block;
}

std::string WriteDrillReport(const ActiveList& list, const std::string& reportPath,
                             const std::string& userReportPath, AppendFile append,
                             std::time_t now) {
    const ReportTexts report = FormReport(list, now);
    if (!reportPath.empty() && !append(reportPath, report.block)) {
        AppendToUserFile(userReportPath, report.block, append);
    }
    return report.window;
}

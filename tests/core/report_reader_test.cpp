// Tests of the report reader: files the drill's own report code wrote, blocks cut short, foreign
// text, damaged lines and dates, large counts, and merging two files.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_reader.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "calendar.h"
#include "drill_report.h"
#include "file_bytes.h"
#include "report_builders.h"

namespace {

// A reading as one text: "2013-03-05 09:07:02 A 3/1 g 1/2; ... (unreadable 1)".
std::string Describe(const ReportReading& reading) {
    // Each session adds its time as FormatLocalTime gives it, then " letter right/wrong" for each
    // count in order, then "; ". The unreadable block count closes the text.
    std::string text;
    for (const Session& session : reading.sessions) {
        text += FormatLocalTime(session.localTime);
        for (const CharacterCounts& counts : session.counts) {
            text += " " + std::string(1, counts.letter) + " " + std::to_string(counts.right) + "/" +
                    std::to_string(counts.wrong);
        }
        text += "; ";
    }
    return text + "(unreadable " + std::to_string(reading.unreadableBlocks) + ")";
}

// Each character line holds the letter, correct count, wrong count and percent, split by two tabs
// and ended by "\r\r\n". A gives 3 * 100 / (3 + 1) = 75, and g gives 1 * 100 / 3 = 33 after
// truncation.
const std::string kMarchFifth =
    ReportBlock("Tue Mar 05 09:07:02 2013", "A\t\t3\t\t1\t\t75\r\r\ng\t\t1\t\t2\t\t33\r\r\n");
const std::string kMarchSixth = ReportBlock("Wed Mar 06 10:07:02 2013", "7\t\t0\t\t3\t\t0\r\r\n");
// The expected text for both blocks, read in file order.
const std::string kBothRead = "2013-03-05 09:07:02 A 3/1 g 1/2; 2013-03-06 10:07:02 7 0/3; ";

class ReportFileTest : public ::testing::Test {
  protected:
    std::filesystem::path folder;

    void SetUp() override {
        // With TZ set to UTC, the local times that are read equal the UTC times passed to the
        // writer, whatever zone the machine is in.
        setenv("TZ", "UTC", 1);
        tzset();
        std::string pattern =
            (std::filesystem::temp_directory_path() / "report_reader_XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place in the writable buffer, so the pattern then names
        // the new folder.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }

    // Removes the folder with every report file written into it.
    void TearDown() override { std::filesystem::remove_all(folder); }
};

// timegm reads the fields as UTC, unlike mktime. The year counts from 1900 and the month from 0,
// so March 2013 is tm_year 113 and tm_mon 2.
std::time_t UtcTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm when{};
    when.tm_year = year - 1900;
    when.tm_mon = month - 1;
    when.tm_mday = day;
    when.tm_hour = hour;
    when.tm_min = minute;
    when.tm_sec = second;
    return timegm(&when);
}

TEST_F(ReportFileTest, ReadsTwoBlocksThatTheDrillWrote) {
    const std::string path = (folder / "report.txt").string();
    // B, with 0 correct and 0 wrong, does not appear in the expected reading.
    WriteDrillReport(ListOf({Entry('A', 3, 1), Entry('B', 0, 0), Entry('g', 1, 2)}), path, "",
                     AppendWhole, UtcTime(2013, 3, 5, 9, 7, 2));
    // 'z' is printed with percent -99, as the drill's 32-bit arithmetic gives it.
    WriteDrillReport(ListOf({Entry('7', 0, 3), Entry('z', 21474837, 0)}), path, "", AppendWhole,
                     UtcTime(2013, 3, 6, 10, 7, 2));

    // value_or("") reads a missing file as empty text, which gives no sessions.
    const ReportReading reading = ReadReportText(ReadFileBytes(path).value_or(""));
    EXPECT_EQ(Describe(reading),
              "2013-03-05 09:07:02 A 3/1 g 1/2; 2013-03-06 10:07:02 7 0/3 z 21474837/0; "
              "(unreadable 0)");
}

// The merged sessions come out in time order across both files. The empty 09:07:01 session of the
// second file comes first, and the second file's March 6 session comes before the first file's
// March 7 session.
TEST(ReportReaderTest, MergesTwoFilesByTime) {
    std::vector<ReportReading> readings;
    readings.push_back(ReadReportText(
        kMarchFifth + ReportBlock("Thu Mar 07 08:00:00 2013", "B\t\t1\t\t0\t\t100\r\r\n")));
    readings.push_back(ReadReportText(kMarchSixth + ReportBlock("Tue Mar 05 09:07:01 2013", "")));
    EXPECT_EQ(Describe(MergeReadings(std::move(readings))),
              "2013-03-05 09:07:01; 2013-03-05 09:07:02 A 3/1 g 1/2; 2013-03-06 10:07:02 7 0/3; "
              "2013-03-07 08:00:00 B 1/0; (unreadable 0)");
}

TEST(ReportReaderTest, LastLineCutAtEveryByte) {
    const std::string lastLine = "g\t\t1\t\t2\t\t33\r\r\n";
    const std::string whole = kMarchSixth + kMarchFifth;
    // The offset where the g line, the last line of the text, begins.
    const std::size_t lastLineStart = whole.size() - lastLine.size();
    // lineEnd is 11: "g", two tabs, "1", two tabs, "2", two tabs and "33" come before the first
    // '\r'.
    const std::size_t lineEnd = lastLine.find('\r');
    for (std::size_t cut = 0; cut <= lastLine.size(); ++cut) {
        const std::string text = whole.substr(0, lastLineStart + cut);
        std::string expected;
        if (cut == 0) {  // the cut falls between lines: nothing shows it
            expected = "2013-03-06 10:07:02 7 0/3; 2013-03-05 09:07:02 A 3/1; (unreadable 0)";
        } else if (cut <= lineEnd) {
            expected = "2013-03-06 10:07:02 7 0/3; (unreadable 1)";
        } else {
            expected = "2013-03-06 10:07:02 7 0/3; 2013-03-05 09:07:02 A 3/1 g 1/2; (unreadable 0)";
        }
        EXPECT_EQ(Describe(ReadReportText(text)), expected) << "cut after " << cut;
    }
}

// what describes the case and also becomes the test's name. text is the report as read, and
// expected is its Describe output.
struct TextCase {
    const char* what;
    std::string text;
    std::string expected;
};

class ReportTextTest : public ::testing::TestWithParam<TextCase> {};

// In the cases below, a line that breaks the line pattern, or a percent that does not match the
// counts, makes its whole block one unreadable block. Counts that are negative, past 4294967295,
// or 0 and 0 are dropped from a readable block without marking it. For c, 21474837 * 100 =
// 2147483700 wraps in 32-bit signed arithmetic to -2147483596, and dividing by 21474837 gives the
// -99 the drill printed.
TEST_P(ReportTextTest, ReadsWhatTheDataAllows) {
    EXPECT_EQ(Describe(ReadReportText(GetParam().text)), GetParam().expected);
}

// March 5 is read, and the block that follows it is the one unreadable block.
const std::string kUnreadableOne = "2013-03-05 09:07:02 A 3/1 g 1/2; (unreadable 1)";

INSTANTIATE_TEST_SUITE_P(
    Files, ReportTextTest,
    ::testing::Values(
        TextCase{"empty", "", "(unreadable 0)"},
        TextCase{"foreign text only", "hello\r\nA quick note\nX", "(unreadable 0)"},
        TextCase{"foreign text before, between and after blocks",
                 "notes\r\n" + kMarchFifth + "a comment\r\n\r\nXmas\n" + kMarchSixth + "tail",
                 kBothRead + "(unreadable 0)"},
        TextCase{"foreign text glued to the next heading", kMarchFifth + "oops" + kMarchSixth,
                 kBothRead + "(unreadable 0)"},
        TextCase{"line ends converted to LF",
                 "\nDudevar Report Tue Mar 05 09:07:02 2013\n \n\n"
                 "Letter\t\tCorrect\t\tWrong\t\tPercent Correct\n\n"
                 "A\t\t3\t\t1\t\t75\ng\t\t1\t\t2\t\t33\n" +
                     kMarchSixth,
                 kBothRead + "(unreadable 0)"},
        TextCase{"an empty block", ReportBlock("Sun Mar 10 23:59:59 2013", "") + kMarchSixth,
                 "2013-03-10 23:59:59; 2013-03-06 10:07:02 7 0/3; (unreadable 0)"},
        TextCase{"counts over 2^31, the drill's wrapped percent, huge and negative counts",
                 ReportBlock("Tue Mar 05 09:07:02 2013",
                             "A\t\t3000000000\t\t1000000000\t\t75\r\r\n"
                             "B\t\t4294967295\t\t0\t\t100\r\r\n"
                             "c\t\t21474837\t\t0\t\t-99\r\r\n"
                             "d\t\t4294967296\t\t0\t\t100\r\r\n"
                             "e\t\t99999999999999999999999\t\t1\t\t100\r\r\n"
                             "f\t\t-5\t\t10\t\t-100\r\r\n"
                             "h\t\t-2147483648\t\t-2147483648\t\t0\r\r\n"
                             "i\t\t0\t\t0\t\t0\r\r\n"
                             "j\t\t2147483647\t\t1\t\t99\r\r\n"),
                 "2013-03-05 09:07:02 A 3000000000/1000000000 B 4294967295/0 c 21474837/0 "
                 "j 2147483647/1; (unreadable 0)"},
        TextCase{"a percent that does not add up",
                 kMarchFifth + ReportBlock("Wed Mar 06 10:07:02 2013", "7\t\t0\t\t3\t\t3\r\r\n"),
                 kUnreadableOne},
        TextCase{"a damaged character line",
                 kMarchFifth + ReportBlock("Wed Mar 06 10:07:02 2013", "7\t\t0\t\tx3\t\t0\r\r\n"),
                 kUnreadableOne},
        TextCase{"a character line with a field missing",
                 kMarchFifth + ReportBlock("Wed Mar 06 10:07:02 2013", "7\t\t0\t\t3\r\r\n"),
                 kUnreadableOne},
        TextCase{"a character alone, cut and followed by the next block",
                 ReportBlock("Wed Mar 06 10:07:02 2013", "7") + kMarchFifth, kUnreadableOne},
        TextCase{"a cut percent followed by the next block",
                 ReportBlock("Wed Mar 06 10:07:02 2013", "7\t\t0\t\t3\t\t") + kMarchFifth,
                 kUnreadableOne},
        TextCase{
            "a very long line in a table",
            ReportBlock("Wed Mar 06 10:07:02 2013", "7\t\t" + std::string(500, '1') + "\r\r\n") +
                kMarchFifth,
            kUnreadableOne},
        TextCase{"a weekday that does not fit the date",
                 kMarchFifth + ReportBlock("Tue Mar 06 10:07:02 2013", "7\t\t0\t\t3\t\t0\r\r\n"),
                 kUnreadableOne},
        TextCase{"a day the month does not have",
                 kMarchFifth + ReportBlock("Fri Feb 29 10:07:02 2013", "7\t\t0\t\t3\t\t0\r\r\n"),
                 kUnreadableOne},
        TextCase{"an hour past 23", kMarchFifth + ReportBlock("Wed Mar 06 24:07:02 2013", ""),
                 kUnreadableOne},
        TextCase{"the drill's placeholder for an unknown time",
                 kMarchFifth + ReportBlock("??? ??? ?? ??:??:?? ????", "7\t\t0\t\t3\t\t0\r\r\n"),
                 kUnreadableOne},
        TextCase{"a leap day, and a day of month with a leading blank",
                 ReportBlock("Thu Feb 29 00:00:00 2024", "") +
                     ReportBlock("Tue Mar  5 09:07:02 2013", ""),
                 "2024-02-29 00:00:00; 2013-03-05 09:07:02; (unreadable 0)"},
        TextCase{"a heading without its column heading",
                 "\r\n\rDudevar Report Wed Mar 06 10:07:02 2013\r\n \r\n7\t\t0\t\t3\t\t0\r\r\n" +
                     kMarchFifth,
                 kUnreadableOne},
        TextCase{"a heading cut before its column heading",
                 kMarchFifth + "\r\n\rDudevar Report Wed Mar 06 10:07:02 2013\r\n \r\n",
                 kUnreadableOne},
        TextCase{"a date line cut", kMarchFifth + "\r\n\rDudevar Report Wed Mar 06 10:0",
                 kUnreadableOne},
        TextCase{"a heading cut in its first word", kMarchFifth + "\r\n\rDude", kUnreadableOne}),
    [](const ::testing::TestParamInfo<TextCase>& info) {
        // Test names may hold only letters, digits and underscores, so every other character,
        // blanks included, becomes '_': "an empty block" gives "an_empty_block".
        std::string name;
        for (const char c : std::string(info.param.what)) {
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST(ReportReaderTest, PiecesOfAnySizeReadAsTheWholeText) {
    // Two blocks here are unreadable: the one whose percent of 3 does not match 0 correct and 3
    // wrong, and the heading cut short at the end. The foreign text around them is skipped.
    const std::string text = "notes\r" + kMarchFifth + "a comment\r\n" +
                             ReportBlock("Wed Mar 06 10:07:02 2013", "7\t\t0\t\t3\t\t3\r\r\n") +
                             kMarchSixth + "Dudevar Report Tue Mar 05 0";
    const std::string whole = Describe(ReadReportText(text));
    // Every piece size is compared with this reading, so it must first be right.
    ASSERT_EQ(whole, kBothRead + "(unreadable 2)");
    // Pieces of 1 to 17 bytes put the split points inside headings, line ends, numbers and the
    // final cut heading.
    for (std::size_t size = 1; size <= 17; ++size) {
        ReportReader reader;
        for (std::size_t start = 0; start < text.size(); start += size) {
            // substr clamps the last piece to the bytes that remain, so it may be shorter than
            // size.
            reader.Feed(std::string_view(text).substr(start, size));
        }
        EXPECT_EQ(Describe(reader.Finish()), whole) << "pieces of " << size;
    }
}

}  // namespace

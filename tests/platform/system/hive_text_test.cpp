// Tests of the hive file's text: the exact form written, the variants read, and texts refused.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reg_hive.h"
#include "registry.h"

namespace {

// Copies the text's characters as bytes and adds no terminating zero. Callers that need a trailing
// zero pass a view with an explicit length, as in {"default\0", 8}, because a view built from a
// plain literal stops at the first zero.
std::vector<BYTE> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(HiveText, WritesEveryFormOfValueAndReadsItBack) {
    // The forty bytes 0 to 39 make a binary value long enough to wrap. The expected text puts
    // bytes 00 to 15 on the first line, ending in a backslash, and bytes 16 to 27 on an indented
    // continuation line.
    std::vector<BYTE> counting;
    for (BYTE b = 0; b < 40; ++b) {
        counting.push_back(b);
    }
    Hive hive;
    // The head is everything before the first key line. It is written verbatim, blank line and
    // comment included.
    hive.head = "REGEDIT4\r\n\r\n; made by hand\r\n";
    // Each value tests one written form. A string ending in its zero is quoted, with quotes and
    // backslashes escaped. A four-byte dword becomes eight hex digits, so 0x12c is written as
    // 0000012c, and a dword of another length falls back to hex(4). A string holding a newline, or
    // lacking its final zero, falls back to hex(1), and type 2 is written as hex(2). A comment
    // entry keeps its place among the values.
    hive.keys.push_back(HiveKey{"HKEY_LOCAL_MACHINE\\SOFTWARE\\QUORVEX\\DUDEVAR",
                                {
                                    HiveValue{"", REG_SZ, Bytes({"default\0", 8})},
                                    HiveValue{"say \"hi\" \\", REG_SZ, Bytes({"C:\\A \"x\"\0", 9})},
                                    HiveValue{"Empty", REG_SZ, {0}},
                                    HiveComment("; numbers"),
                                    HiveValue{"Number", REG_DWORD, {0x2c, 0x01, 0, 0}},
                                    HiveValue{"Negative", REG_DWORD, {0xff, 0xff, 0xff, 0xff}},
                                    HiveValue{"Short", REG_DWORD, {1, 2}},
                                    HiveValue{"Bytes", REG_BINARY, {0xde, 0xad, 0}},
                                    HiveValue{"None", REG_BINARY, {}},
                                    HiveValue{"Lines", REG_SZ, Bytes({"a\nb\0", 4})},
                                    HiveValue{"Unended", REG_SZ, Bytes("ab")},
                                    HiveValue{"Expand", 2, Bytes({"%P%\0", 4})},
                                    HiveValue{"Long", REG_BINARY, counting},
                                }});
    // The second key shows that a blank line follows every key's section, the last one included.
    hive.keys.push_back(
        HiveKey{"HKEY_LOCAL_MACHINE\\SOFTWARE\\Other", {HiveValue{"x", REG_DWORD, {1, 0, 0, 0}}}});

    const std::string text =
        "REGEDIT4\r\n"
        "\r\n"
        "; made by hand\r\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\QUORVEX\\DUDEVAR]\r\n"
        "@=\"default\"\r\n"
        "\"say \\\"hi\\\" \\\\\"=\"C:\\\\A \\\"x\\\"\"\r\n"
        "\"Empty\"=\"\"\r\n"
        "; numbers\r\n"
        "\"Number\"=dword:0000012c\r\n"
        "\"Negative\"=dword:ffffffff\r\n"
        "\"Short\"=hex(4):01,02\r\n"
        "\"Bytes\"=hex:de,ad,00\r\n"
        "\"None\"=hex:\r\n"
        "\"Lines\"=hex(1):61,0a,62,00\r\n"
        "\"Unended\"=hex(1):61,62\r\n"
        "\"Expand\"=hex(2):25,50,25,00\r\n"
        "\"Long\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,15,\\\r\n"
        "  16,17,18,19,1a,1b,1c,1d,1e,1f,20,21,22,23,24,25,26,27\r\n"
        "\r\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Other]\r\n"
        "\"x\"=dword:00000001\r\n"
        "\r\n";
    EXPECT_EQ(WriteHive(hive), text);
    // Parsing the exact written text must give back an equal hive, head and comment included, so
    // the written form and the read form agree for every value above.
    EXPECT_EQ(ParseHive(text), hive);
}

// One accepted variant: the text, and the value it must yield under the key HKEY_X\K.
struct ReadCase {
    const char* what;
    std::string text;
    const char* name;
    DWORD type;
    std::vector<BYTE> data;
};

TEST(HiveText, ReadsTheFormatsUsualVariants) {
    const ReadCase cases[] = {
        {"LF line ends, short dword",
         "REGEDIT4\n\n[HKEY_X\\K]\n\"a\"=dword:5\n",
         "a",
         REG_DWORD,
         {5, 0, 0, 0}},
        {"blanks after lines, no blank line after the header",
         "REGEDIT4 \r\n[HKEY_X\\K]\t\r\n\"a\"=\"x\" \r\n",
         "a",
         REG_SZ,
         {'x', 0}},
        {"names ignore letter case",
         "REGEDIT4\r\n\r\n[HKEY_X\\K]\r\n\"Alpha\"=dword:1\r\n",
         "aLPHA",
         REG_DWORD,
         {1, 0, 0, 0}},
        {"@ and \"\" both name the default value",
         "REGEDIT4\r\n\r\n[HKEY_X\\K]\r\n@=dword:2\r\n\"\"=dword:3\r\n",
         "",
         REG_DWORD,
         {3, 0, 0, 0}},
        {"hex continued on indented lines",
         "REGEDIT4\r\n\r\n[HKEY_X\\K]\r\n\"a\"=hex:01,\\\r\n    02,\\\r\n\t03\r\n",
         "a",
         REG_BINARY,
         {1, 2, 3}},
        {"hex(type) with capital digits",
         "REGEDIT4\r\n\r\n[HKEY_X\\K]\r\n\"a\"=hex(7):AB,cd\r\n",
         "a",
         7,
         {0xab, 0xcd}},
        {"a value given twice keeps the last",
         "REGEDIT4\r\n\r\n[HKEY_X\\K]\r\n\"a\"=dword:1\r\n\"A\"=dword:2\r\n",
         "a",
         REG_DWORD,
         {2, 0, 0, 0}},
        {"comments before and inside keys",
         "REGEDIT4\r\n;top\r\n\r\n[HKEY_X\\K]\r\n; inside\r\n\"a\"=dword:1\r\n",
         "a",
         REG_DWORD,
         {1, 0, 0, 0}},
    };
    // After its checks, each case writes and reparses the hive. This shows that a variant, once
    // rewritten in the program's own form, reads back to the same hive.
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<Hive> hive = ParseHive(c.text);
        ASSERT_TRUE(hive);
        // The lowercase "hkey_x" here finds the "[HKEY_X\K]" section, so key lookup ignores letter
        // case.
        HiveKey* key = FindKey(*hive, "hkey_x\\K");
        ASSERT_NE(key, nullptr);
        const HiveValue* value = key->FindValue(c.name);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->type, c.type);
        EXPECT_EQ(value->data, c.data);
        EXPECT_EQ(ParseHive(WriteHive(*hive)), hive);
    }
}

// Sections of other programs, a path given twice included, go back to the file as they were read;
// only a key that was set is written anew.
TEST(HiveText, WritesBackEverySectionAsReadButAKeyThatWasSet) {
    // The sections mix LF and CRLF line ends, trailing blanks and runs of blank lines. Writing the
    // text back byte for byte shows that sections left alone keep their exact bytes.
    const std::string head = "REGEDIT4\n; top\n\n";
    const std::string other =
        "[HKEY_X\\Other]\n"
        "\"a\"=dword:1\n"
        "; about b\n"
        "\"b\"=\"x\"   \n"
        "\n\n";
    const std::string key = "[HKEY_X\\K]\r\n\"a\"=dword:1\r\n; note\r\n\"A\"=dword:3\r\n\r\n";
    const std::string otherAgain = "[hkey_x\\other]\r\n\"a\"=dword:2\r\n\"b\"=\"y\"\r\n\r\n";
    // This last section has no final line end, and it too is written back as read.
    const std::string keyAgain = "[HKEY_X\\K]\r\n\"only\"=dword:4";
    const std::string text = head + other + key + otherAgain + keyAgain;

    std::optional<Hive> hive = ParseHive(text);
    ASSERT_TRUE(hive);
    EXPECT_EQ(WriteHive(*hive), text);
    // A path repeated in any letter case is not merged, so four sections give four keys.
    ASSERT_EQ(hive->keys.size(), 4u);
    HiveKey* found = FindKey(*hive, "hkey_x\\k");
    ASSERT_EQ(found, &hive->keys[1]) << "the first section of a path is the key";
    // Inside K's first section, "A" overrides "a" regardless of case, so "a" holds 3. The later
    // section's "only" is never visible.
    EXPECT_EQ(found->FindValue("a")->data, (std::vector<BYTE>{3, 0, 0, 0}));
    EXPECT_EQ(found->FindValue("only"), nullptr);

    // Setting a value makes this section be rewritten in the program's form. The merged value
    // keeps the first spelling and position but the last data, the comment stays in place, and the
    // new value is appended. All other sections stay byte for byte.
    found->SetValue(HiveValue{"new", REG_DWORD, {5, 0, 0, 0}});
    EXPECT_EQ(WriteHive(*hive), head + other +
                                    "[HKEY_X\\K]\r\n\"a\"=dword:00000003\r\n; note\r\n"
                                    "\"new\"=dword:00000005\r\n\r\n" +
                                    otherAgain + keyAgain);
}

TEST(HiveText, RefusesTextThatIsNotAHive) {
    // A valid start up to a key line, so each case built on it fails only on its value line.
    const std::string key = "REGEDIT4\r\n\r\n[HKEY_X\\K]\r\n";
    const std::string cases[] = {
        "",
        "\xEF\xBB\xBFREGEDIT4\r\n",
        "Windows Registry Editor Version 5.00\r\n",
        "REGEDIT4\r\n\"a\"=dword:1\r\n",  // a value before any key
        "REGEDIT4\r\n[]\r\n",
        "REGEDIT4\r\n[-HKEY_X\\K]\r\n",  // deletion, import files only
        "REGEDIT4\r\n[HKEY_X\\K\r\n",
        "REGEDIT4\r\n[HKEY_X\\K] x\r\n",
        key + "\"a\"=-\r\n",
        key + "a=dword:1\r\n",
        key + "  \"a\"=dword:1\r\n",
        key + "\"a\" = dword:1\r\n",
        key + "\"a\"=\"x\r\n",
        key + "\"a\"=\"x\"y\r\n",
        key + "\"a\\n\"=\"x\"\r\n",
        key + "\"a\"=dword:\r\n",
        key + "\"a\"=dword:123456789\r\n",
        key + "\"a\"=dword:1g\r\n",
        key + "\"a\"=DWORD:1\r\n",
        key + "\"a\"=hex:1,02\r\n",
        key + "\"a\"=hex:01,\r\n",
        key + "\"a\"=hex:01,,02\r\n",
        key + "\"a\"=hex:01,\\\r\n",  // continued past the end
        key + "\"a\"=hex:01,\\\r\n\r\n02\r\n",
        key + "\"a\"=hex():01\r\n",
        key + "\"a\"=hex(7:01\r\n",
        key + "\"a\"=str:x\r\n",
    };
    // Every text must be refused as a whole, so ParseHive returns no hive at all rather than a
    // partial one.
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseHive(text));
    }
}

}  // namespace

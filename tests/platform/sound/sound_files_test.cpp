// Tests of where a sound name's file is found: the voices of the user's languages, then the
// program's folder, in a program folder laid out in a temporary folder.
#include "sound_files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Languages = std::vector<std::string>;

class SoundFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "sound_files_test_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        program_ = pattern;
        for (const char* file :
             {"J.wav", "K.wav", "correct.wav", "voices/de/J.wav", "voices/de_CH/K.wav",
              "voices/fr/W.wav", "voices/pt_BR/A.wav", "voices/pt_PT/A.wav", "voices/it"}) {
            fs::create_directories((program_ / file).parent_path());
            std::ofstream(program_ / file) << file;
        }
    }

    void TearDown() override { fs::remove_all(program_); }

    // The file found for name under the languages, relative to the program's folder.
    std::string Found(const Languages& languages, const std::string& name) const {
        const std::string file =
            FindSoundFile(name, VoiceFolders(program_.string(), languages), program_.string());
        return file.empty() ? file : fs::path(file).lexically_relative(program_).string();
    }

    fs::path program_;
};

TEST_F(SoundFilesTest, VoiceFoldersAreTheLanguagesThatExistInTheirOrder) {
    const struct {
        Languages languages;
        Languages folders;
    } cases[] = {
        {{}, {}},
        {{"de"}, {"de"}},
        {{"de_AT"}, {"de"}},                    // the territory's own, else the language's
        {{"de_CH"}, {"de_CH", "de"}},           // both, for a file one of them lacks
        {{"fr", "de_DE", "de"}, {"fr", "de"}},  // each once
        {{"pt"}, {"pt_BR"}},                    // a bare language takes its first territory
        {{"pt_PT", "pt_BR"}, {"pt_PT", "pt_BR"}},
        {{"it", "nl"}, {}},  // voices/it is a file, voices/nl is missing
    };
    for (const auto& c : cases) {
        Languages folders;
        for (const std::string& folder : VoiceFolders(program_.string(), c.languages)) {
            folders.push_back(fs::path(folder).lexically_relative(program_ / "voices").string());
        }
        EXPECT_EQ(folders, c.folders) << ::testing::PrintToString(c.languages);
    }
    EXPECT_EQ(VoiceFolders("", {"de"}), Languages());
}

TEST_F(SoundFilesTest, BareNamesTakeTheFirstLanguagesFileElseTheProgramFoldersOne) {
    const struct {
        Languages languages;
        const char* name;
        const char* found;
    } cases[] = {
        {{}, "J.wav", "J.wav"},
        {{"de_DE"}, "J.wav", "voices/de/J.wav"},
        {{"de_DE"}, "j.WAV", "voices/de/J.wav"},  // letter case ignored in the voice folder too
        {{"de_DE"}, "K.wav", "K.wav"},            // missing from the language: the English one
        {{"de_CH"}, "K.wav", "voices/de_CH/K.wav"},
        {{"de_CH"}, "J.wav", "voices/de/J.wav"},
        {{"fr", "de"}, "J.wav", "voices/de/J.wav"},
        {{"fr", "de"}, "W.wav", "voices/fr/W.wav"},
        {{"de"}, "correct.wav", "correct.wav"},  // never among the voices
        {{"it"}, "J.wav", "J.wav"},
        {{"de"}, "Z.wav", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Found(c.languages, c.name), c.found)
            << c.name << " under " << ::testing::PrintToString(c.languages);
    }
}

TEST_F(SoundFilesTest, NamesWithAFolderAreTakenAsPaths) {
    const std::string english = (program_ / "J.wav").string();
    const Languages folders = VoiceFolders(program_.string(), {"de"});
    EXPECT_EQ(FindSoundFile(english, folders, program_.string()), english);
    EXPECT_EQ(FindSoundFile((program_ / "j.wav").string(), folders, program_.string()), english);
}

}  // namespace

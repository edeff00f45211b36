// Tests of the sound service on SDL's disk and dummy audio drivers (no sound card is needed), and
// of where it finds a sound's file.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "file_bytes.h"
#include "little_endian.h"
#include "sound_files.h"

namespace {

namespace fs = std::filesystem;
using Samples = std::vector<std::int16_t>;
using Languages = std::vector<std::string>;

constexpr int kRate = 22050;

// A recognisable signal that never touches zero, so it stands out from the device's silence:
// offset, offset + 1, ... offset + 250, offset, ...
Samples Signal(std::size_t count, std::int16_t offset) {
    Samples samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        samples[i] = static_cast<std::int16_t>(offset + static_cast<int>(i % 251));
    }
    return samples;
}

// A 16-bit PCM WAV file; `samples` holds `channels` interleaved values per frame.
void WriteWav(const fs::path& path, const Samples& samples, int rate = kRate, int channels = 1) {
    std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string file = "RIFF";
    PutLittleEndian(file, 36 + dataBytes, 4);
    file += "WAVEfmt ";
    PutLittleEndian(file, 16, 4);
    PutLittleEndian(file, 1, 2);  // PCM
    PutLittleEndian(file, static_cast<std::uint32_t>(channels), 2);
    PutLittleEndian(file, static_cast<std::uint32_t>(rate), 4);
    PutLittleEndian(file, static_cast<std::uint32_t>(rate * channels * 2), 4);
    PutLittleEndian(file, static_cast<std::uint32_t>(channels * 2), 2);
    PutLittleEndian(file, 16, 2);
    file += "data";
    PutLittleEndian(file, dataBytes, 4);
    for (std::int16_t sample : samples) {
        PutLittleEndian(file, static_cast<std::uint16_t>(sample), 2);
    }
    std::ofstream(path, std::ios::binary) << file;
}

Samples ReadSamples(const fs::path& path) {
    std::string bytes = ReadFileBytes(path).value_or("");
    Samples samples(bytes.size() / 2);
    std::copy_n(bytes.data(), samples.size() * 2, reinterpret_cast<char*>(samples.data()));
    return samples;
}

bool IsSilent(Samples::const_iterator begin, Samples::const_iterator end) {
    return std::all_of(begin, end, [](std::int16_t sample) { return sample == 0; });
}

Samples Slice(const Samples& samples, std::size_t begin, std::size_t count) {
    count = std::min(count, samples.size() - std::min(begin, samples.size()));
    return Samples(samples.begin() + static_cast<std::ptrdiff_t>(begin),
                   samples.begin() + static_cast<std::ptrdiff_t>(begin + count));
}

// Each test picks its audio driver; TearDown closes the device so the next test opens its own.
class SoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "sound_test_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }

    void TearDown() override {
        ShutDownSound();
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    // The disk driver writes everything the device plays, silence included, to a file.
    void UseDiskDriver() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (dir_ / "played.raw").c_str(), 1);
    }

    Samples Recorded() const { return ReadSamples(dir_ / "played.raw"); }

    // What the device played from the first sound on; closes the device to complete the file.
    Samples Played() {
        ShutDownSound();
        Samples all = Recorded();
        auto start = std::find_if(all.begin(), all.end(), [](std::int16_t s) { return s != 0; });
        return Samples(start, all.end());
    }

    // Waits (up to 10 s) until the disk driver's file satisfies `ready`.
    template <typename Ready>
    void Await(Ready ready, const char* what) {
        for (int tries = 0; tries < 1000; ++tries) {
            if (ready(Recorded())) {
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        FAIL() << "gave up waiting until " << what;
    }

    void AwaitPlaying() {
        Await([](const Samples& s) { return !IsSilent(s.begin(), s.end()); }, "a sound plays");
    }

    fs::path dir_;
};

TEST_F(SoundTest, WaitPlaysTheWavSamplesUnchangedAndReturnsWhenDone) {
    UseDiskDriver();
    Samples sound = Signal(kRate / 4, 1000);
    WriteWav(dir_ / "sound.wav", sound);

    EXPECT_EQ(sndPlaySoundA((dir_ / "sound.wav").c_str(), SND_FILENAME), TRUE);

    Samples played = Played();
    EXPECT_EQ(Slice(played, 0, sound.size()), sound);
    EXPECT_TRUE(IsSilent(played.begin() + static_cast<std::ptrdiff_t>(sound.size()), played.end()));
}

// The threads of this process whose names start so ("SDLAudio" for SDL's audio threads).
int ThreadsNamed(std::string_view start) {
    int count = 0;
    for (const auto& task : fs::directory_iterator("/proc/self/task")) {
        std::string name = ReadFileBytes((task.path() / "comm").string()).value_or("");
        count += name.starts_with(start) ? 1 : 0;
    }
    return count;
}

// Waits (up to 10 s) until an audio thread runs, or none does; a new thread names itself a moment
// after it starts.
bool AwaitAudioThreads(bool running) {
    for (int tries = 0; tries < 1000; ++tries) {
        if ((ThreadsNamed("SDLAudio") > 0) == running) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// A program at rest has no audio thread waking it: the device closes once its sound has ended,
// and the next sound opens it again.
TEST_F(SoundTest, DeviceClosesWhenItsSoundHasEndedAndOpensForTheNext) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    WriteWav(dir_ / "sound.wav", Signal(kRate / 10, 1000));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(sndPlaySoundA((dir_ / "sound.wav").c_str(), SND_FILENAME | SND_ASYNC), TRUE);
        EXPECT_TRUE(AwaitAudioThreads(true));
        EXPECT_TRUE(AwaitAudioThreads(false));
    }
    ShutDownSound();
    EXPECT_EQ(ThreadsNamed("SDL"), 0) << "the reopened device left SDL running after shutdown";
}

TEST_F(SoundTest, OtherWavFormatsAreConvertedKeepingTheirLength) {
    UseDiskDriver();
    // 0.2 s at 44100 Hz stereo: 4410 samples at the device's 22050 Hz mono.
    WriteWav(dir_ / "stereo.wav", Signal(2 * 8820, 4000), 44100, 2);

    EXPECT_EQ(sndPlaySoundA((dir_ / "stereo.wav").c_str(), SND_FILENAME), TRUE);

    Samples played = Played();
    auto last = std::find_if(played.rbegin(), played.rend(), [](std::int16_t s) { return s != 0; });
    std::ptrdiff_t length = played.rend() - last;
    EXPECT_GT(length, 4410 * 95 / 100);
    EXPECT_LT(length, 4410 * 105 / 100);
}

class SoundInterruptionTest : public SoundTest, public ::testing::WithParamInterface<UINT> {};

TEST_P(SoundInterruptionTest, StartingAnotherSoundStopsThePlayingOne) {
    UseDiskDriver();
    Samples first = Signal(5 * kRate, 1000);  // long enough to be still playing when cut
    Samples second = Signal(kRate / 5, -2000);
    WriteWav(dir_ / "first.wav", first);
    WriteWav(dir_ / "second.wav", second);

    ASSERT_EQ(sndPlaySoundA((dir_ / "first.wav").c_str(), GetParam()), TRUE);
    AwaitPlaying();
    EXPECT_EQ(sndPlaySoundA((dir_ / "second.wav").c_str(), SND_FILENAME), TRUE);

    // The first sound's samples up to the cut, at once the second sound whole, then silence.
    Samples played = Played();
    auto cut = std::find_if(played.begin(), played.end(), [](std::int16_t s) { return s < 0; });
    std::size_t heard = static_cast<std::size_t>(cut - played.begin());
    EXPECT_GT(heard, 0u);
    EXPECT_LT(heard, first.size());
    EXPECT_EQ(Slice(played, 0, heard), Slice(first, 0, heard));
    EXPECT_EQ(Slice(played, heard, second.size()), second);
    EXPECT_TRUE(IsSilent(cut + static_cast<std::ptrdiff_t>(second.size()), played.cend()));
}

// Background (SND_FILENAME | SND_ASYNC) and repeat (SND_ASYNC alone) both play a file.
INSTANTIATE_TEST_SUITE_P(FirstFlags, SoundInterruptionTest,
                         ::testing::Values(SND_FILENAME | SND_ASYNC, SND_ASYNC),
                         [](const ::testing::TestParamInfo<UINT>& info) {
                             return std::string(info.param == SND_ASYNC ? "Repeat" : "Background");
                         });

TEST_F(SoundTest, NullNameStopsThePlayingSound) {
    UseDiskDriver();
    Samples sound = Signal(5 * kRate, 1000);
    WriteWav(dir_ / "sound.wav", sound);

    ASSERT_EQ(sndPlaySoundA((dir_ / "sound.wav").c_str(), SND_FILENAME | SND_ASYNC), TRUE);
    AwaitPlaying();
    EXPECT_EQ(sndPlaySoundA(nullptr, 0), TRUE);
    // Let the device run on for half a second past what the file held at the stop.
    std::size_t atStop = Recorded().size();
    Await([&](const Samples& s) { return s.size() >= atStop + kRate / 2; }, "the device ran on");

    // The sound's samples up to the stop, then silence for the rest of that half second at least.
    Samples played = Played();
    auto stop = std::find(played.begin(), played.end(), 0);
    std::size_t heard = static_cast<std::size_t>(stop - played.begin());
    EXPECT_EQ(Slice(played, 0, heard), Slice(sound, 0, heard));
    EXPECT_TRUE(IsSilent(stop, played.cend()));
    EXPECT_GE(played.size() - heard, static_cast<std::size_t>(kRate / 4));
}

TEST_F(SoundTest, MissingFileWithWaitPlaysTheDefaultToneToItsEnd) {
    UseDiskDriver();
    auto start = std::chrono::steady_clock::now();

    EXPECT_EQ(sndPlaySoundA((dir_ / "missing.wav").c_str(), SND_FILENAME), TRUE);

    // The call blocked for the tone: it cannot have ended sooner than the shortest tone.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150));
    Samples played = Played();
    auto last = std::find_if(played.rbegin(), played.rend(), [](std::int16_t s) { return s != 0; });
    std::ptrdiff_t length = played.rend() - last;
    EXPECT_GE(length, kRate * 150 / 1000);
    EXPECT_LE(length, kRate * 250 / 1000);
}

TEST_F(SoundTest, UnreadableFileWithNoDefaultPlaysNothing) {
    UseDiskDriver();
    std::ofstream(dir_ / "broken.wav") << "not a wave file";
    ASSERT_EQ(mkfifo((dir_ / "fifo.wav").c_str(), 0600), 0);  // reading it would wait for ever

    for (const char* name : {"broken.wav", "missing.wav", "fifo.wav"}) {
        EXPECT_EQ(sndPlaySoundA((dir_ / name).c_str(), SND_FILENAME | SND_NODEFAULT), FALSE)
            << name;
    }

    EXPECT_TRUE(Played().empty());
}

TEST_F(SoundTest, FileNamesMatchIgnoringLetterCaseInAnyFolder) {
    UseDiskDriver();
    Samples sound = Signal(kRate / 10, 3000);
    fs::create_directory(dir_ / "my\\sounds");  // a backslash is part of a name, not a separator
    WriteWav(dir_ / "my\\sounds" / "Q.wav", sound);

    for (std::string name : {"/Q.wav", "/q.wav", "/q.WAV"}) {
        name = dir_.string() + "/my\\sounds" + name;
        EXPECT_EQ(sndPlaySoundA(name.c_str(), SND_FILENAME), TRUE) << name;
        Samples played = Played();
        EXPECT_EQ(Slice(played, 0, sound.size()), sound) << name;
    }
}

TEST_F(SoundTest, BareNamesAreFoundBesideTheExecutableNotInTheCurrentFolder) {
    UseDiskDriver();
    std::string name = "sound_test_bare_" + std::to_string(getpid()) + ".wav";
    fs::path beside = fs::read_symlink("/proc/self/exe").parent_path() / name;
    Samples besideSound = Signal(kRate / 10, 5000);
    WriteWav(beside, besideSound);
    WriteWav(dir_ / name, Signal(kRate / 10, 7000));
    fs::path previous = fs::current_path();
    fs::current_path(dir_);

    BOOL result = sndPlaySoundA(name.c_str(), SND_FILENAME);

    fs::current_path(previous);
    fs::remove(beside);
    EXPECT_EQ(result, TRUE);
    EXPECT_EQ(Slice(Played(), 0, besideSound.size()), besideSound);
}

// A program folder with English names, voice folders and a file where a voice folder could be.
class SoundFilesTest : public SoundTest {
  protected:
    void SetUp() override {
        SoundTest::SetUp();
        for (const char* file :
             {"J.wav", "K.wav", "correct.wav", "voices/de/J.wav", "voices/de_CH/K.wav",
              "voices/fr/W.wav", "voices/pt_BR/A.wav", "voices/pt_PT/A.wav", "voices/it"}) {
            fs::create_directories((dir_ / file).parent_path());
            std::ofstream(dir_ / file) << file;
        }
    }

    // The file found for name under the languages, relative to the program's folder.
    std::string Found(const Languages& languages, const std::string& name) const {
        const std::string file =
            FindSoundFile(name, VoiceFolders(dir_.string(), languages), dir_.string());
        return file.empty() ? file : fs::path(file).lexically_relative(dir_).string();
    }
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
        for (const std::string& folder : VoiceFolders(dir_.string(), c.languages)) {
            folders.push_back(fs::path(folder).lexically_relative(dir_ / "voices").string());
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
    const std::string english = (dir_ / "J.wav").string();
    const Languages folders = VoiceFolders(dir_.string(), {"de"});
    EXPECT_EQ(FindSoundFile(english, folders, dir_.string()), english);
    EXPECT_EQ(FindSoundFile((dir_ / "j.wav").string(), folders, dir_.string()), english);
}

// Without a usable device (an unknown driver, or a disk driver whose file cannot be made) the dummy
// driver takes over, and a wait still lasts as long as the sound.
class SoundFallbackTest : public SoundTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SoundFallbackTest, WaitStillLastsAsLongAsTheSound) {
    setenv("SDL_AUDIODRIVER", GetParam(), 1);
    setenv("SDL_DISKAUDIOFILE", (dir_ / "no-such-folder" / "played.raw").c_str(), 1);
    WriteWav(dir_ / "sound.wav", Signal(kRate * 3 / 10, 1000));  // 300 ms
    auto start = std::chrono::steady_clock::now();

    EXPECT_EQ(sndPlaySoundA((dir_ / "sound.wav").c_str(), SND_FILENAME), TRUE);

    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
}

INSTANTIATE_TEST_SUITE_P(Drivers, SoundFallbackTest, ::testing::Values("unknown", "disk"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace

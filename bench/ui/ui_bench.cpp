// Times the drill program against the bare window on an X server: start-up to the first picture,
// typed right answer to the next picture, idle CPU, and peak memory after start-up and over a
// long run of answers. With --against, times it against another install of the drill instead:
// start-up and the first picture to the report window at time-up (the settings' clock, short). The
// X server (DISPLAY), the settings hive and the application folders come from the caller,
// run_benchmarks.sh or run_class_benchmarks.sh.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <QImage>
#include <QString>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;
using namespace std::chrono_literals;

// Both windows: a 726 x 499 client area (below the drill's menu bar) whose picture button spans
// x 28..585, y 28..468, with the 520 x 410 picture centred on it.
constexpr int kClientHeight = 499;
constexpr int kButtonX = 28;
constexpr int kButtonY = 28;
constexpr int kButtonWidth = 557;
constexpr int kButtonHeight = 440;
constexpr int kPictureWidth = 520;
constexpr int kPictureHeight = 410;
// Probed columns: the picture's, less two at each side, so the button's border (whose colour
// follows the focus) never counts even if the picture sits a pixel off centre.
constexpr int kProbeX = kButtonX + (kButtonWidth - kPictureWidth) / 2 + 2;
constexpr int kProbeWidth = kPictureWidth - 4;

// A pixel belongs to a character's own colour when its channels spread this far; the paper,
// the outline and the writing guide are much greyer.
constexpr int kInkSaturation = 150;
// Pixels of paper and of one ink that a probed row needs before it counts as that picture.
constexpr int kEnoughPixels = 8;

// Clock ticks of CPU time that the base of an idle ratio needs to be more than rounding.
constexpr long long kEnoughTicks = 10;

constexpr auto kPollInterval = 500us;
constexpr auto kStartTimeout = 10s;
// A right answer that draws the same character again changes nothing on screen: after this
// long without a change the answer is counted as such a redraw.
constexpr auto kRedrawTimeout = 1500ms;
// The longest clock a time-up is awaited for.
constexpr auto kTimeUpTimeout = 120s;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// ---------------------------------------------------------------------------------------------
// The pictures: which colour names which character, and the picture row that shows it.

struct Character {
    std::string name;  // "A", "7", "ks": the picture's file name without ".bmp"
    char key;          // the key that answers it
};

std::vector<Character> AllCharacters() {
    std::vector<Character> characters;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        characters.push_back({std::string(1, letter), char(letter - 'A' + 'a')});
    }
    for (char digit = '0'; digit <= '9'; ++digit) {
        characters.push_back({std::string(1, digit), digit});
    }
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        characters.push_back({std::string(1, letter) + "s", letter});
    }
    return characters;
}

std::uint32_t Rgb(QRgb pixel) {
    return pixel & 0xFFFFFF;
}

bool IsInk(std::uint32_t rgb) {
    const int red = int(rgb >> 16), green = int(rgb >> 8 & 0xFF), blue = int(rgb & 0xFF);
    return std::max({red, green, blue}) - std::min({red, green, blue}) > kInkSaturation;
}

class PictureTable {
  public:
    explicit PictureTable(const std::string& letters) {
        std::vector<std::vector<int>> inkPerRow;
        std::map<std::uint32_t, int> paperVotes;
        for (const Character& character : AllCharacters()) {
            const std::string path = letters + "/" + character.name + ".bmp";
            const QImage image =
                QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
            if (image.isNull()) {
                Fail("cannot read " + path);
            }
            std::map<std::uint32_t, int> histogram;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    ++histogram[Rgb(image.pixel(x, y))];
                }
            }
            auto byCount = [](const auto& a, const auto& b) { return a.second < b.second; };
            ++paperVotes[std::max_element(histogram.begin(), histogram.end(), byCount)->first];
            std::erase_if(histogram, [](const auto& entry) { return !IsInk(entry.first); });
            if (histogram.empty()) {
                Fail(path + " has no bright colour");
            }
            const std::uint32_t ink =
                std::max_element(histogram.begin(), histogram.end(), byCount)->first;
            if (!byInk_.emplace(ink, character).second) {
                Fail(path + " shares its colour with " + byInk_.at(ink).name);
            }
            std::vector<int>& rows = inkPerRow.emplace_back(image.height());
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    rows[y] += Rgb(image.pixel(x, y)) == ink;
                }
            }
        }
        if (paperVotes.size() != 1) {
            Fail("the pictures do not share one paper colour");
        }
        paper_ = paperVotes.begin()->first;
        ChooseProbeRow(inkPerRow);
    }

    int probeRow() const { return probeRow_; }

    // The character whose picture a probed row shows, or null when it shows none.
    const Character* Identify(const std::vector<std::uint32_t>& row) const {
        std::map<std::uint32_t, int> inks;
        int paper = 0;
        for (std::uint32_t rgb : row) {
            paper += rgb == paper_;
            if (byInk_.contains(rgb)) {
                ++inks[rgb];
            }
        }
        auto most = std::max_element(inks.begin(), inks.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        });
        if (paper < kEnoughPixels || most == inks.end() || most->second < kEnoughPixels) {
            return nullptr;
        }
        return &byInk_.at(most->first);
    }

  private:
    // The row whose worst picture has the most ink, counting the rows two either side as well so
    // that a picture placed a pixel off still shows its colour there.
    void ChooseProbeRow(const std::vector<std::vector<int>>& inkPerRow) {
        int bestInk = -1;
        for (int row = 2; row + 2 < kPictureHeight; ++row) {
            int worst = std::numeric_limits<int>::max();
            for (const std::vector<int>& rows : inkPerRow) {
                for (int near = row - 2; near <= row + 2; ++near) {
                    worst = std::min(worst, rows[near]);
                }
            }
            if (worst > bestInk) {
                bestInk = worst;
                probeRow_ = row;
            }
        }
        if (bestInk < kEnoughPixels) {
            Fail("no picture row shows every character's colour");
        }
    }

    std::map<std::uint32_t, Character> byInk_;
    std::uint32_t paper_ = 0;
    int probeRow_ = 0;
};

// ---------------------------------------------------------------------------------------------
// The X server: finding a process's window, reading its pixels, typing into it.

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPointer<Reply> Own(Reply* reply) {
    return ReplyPointer<Reply>(reply, &std::free);
}

class XServer {
  public:
    XServer() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_)) {
            Fail("cannot connect to the X server named by DISPLAY");
        }
        const xcb_query_extension_reply_t* xtest =
            xcb_get_extension_data(connection_, &xcb_test_id);
        if (xtest == nullptr || !xtest->present) {
            Fail("the X server lacks the XTEST extension");
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
        const char name[] = "_NET_WM_PID";
        auto atom = Own(xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, sizeof name - 1, name), nullptr));
        if (!atom) {
            Fail("cannot look up _NET_WM_PID");
        }
        pidAtom_ = atom->atom;
        LoadKeyboardMap();
    }
    ~XServer() { xcb_disconnect(connection_); }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // The top-level window that process `pid` maps next.
    xcb_window_t WaitForWindow(pid_t pid, Clock::time_point deadline) {
        while (true) {
            while (auto event = Own(xcb_poll_for_event(connection_))) {
                if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY) {
                    const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
                    if (PidOf(map->window) == pid) {
                        return map->window;
                    }
                }
            }
            if (xcb_connection_has_error(connection_)) {
                Fail("lost the X server");
            }
            if (Clock::now() > deadline) {
                Fail("no window appeared");
            }
            pollfd socket{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&socket, 1, 50);
        }
    }

    int Height(xcb_window_t window) {
        auto geometry = Own(
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
        if (!geometry) {
            Fail("the window vanished");
        }
        return geometry->height;
    }

    // One row of the window's pixels as 0xRRGGBB; empty when the window cannot be read.
    std::vector<std::uint32_t> ReadRow(xcb_window_t window, int x, int y, int width) {
        auto image = Own(xcb_get_image_reply(
            connection_,
            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, std::int16_t(x),
                          std::int16_t(y), std::uint16_t(width), 1, ~0u),
            nullptr));
        if (!image || xcb_get_image_data_length(image.get()) != width * 4) {
            return {};
        }
        const std::uint8_t* bytes = xcb_get_image_data(image.get());
        std::vector<std::uint32_t> row(width);
        for (int i = 0; i < width; ++i) {
            row[i] = std::uint32_t(bytes[4 * i + 2]) << 16 | std::uint32_t(bytes[4 * i + 1]) << 8 |
                     bytes[4 * i];
        }
        return row;
    }

    void Focus(xcb_window_t window) {
        xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
        xcb_flush(connection_);
    }

    // Presses and releases the unshifted key that types `key`.
    void Type(char key) {
        const auto found = keycodes_.find(key);
        if (found == keycodes_.end()) {
            Fail(std::string("no key types ") + key);
        }
        xcb_test_fake_input(connection_, XCB_KEY_PRESS, found->second, XCB_CURRENT_TIME, XCB_NONE,
                            0, 0, 0);
        xcb_test_fake_input(connection_, XCB_KEY_RELEASE, found->second, XCB_CURRENT_TIME, XCB_NONE,
                            0, 0, 0);
        xcb_flush(connection_);
    }

  private:
    pid_t PidOf(xcb_window_t window) {
        auto property = Own(xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr));
        if (!property || xcb_get_property_value_length(property.get()) != 4) {
            return -1;
        }
        return pid_t(*static_cast<std::uint32_t*>(xcb_get_property_value(property.get())));
    }

    // Keysyms of ASCII letters and digits are their character codes.
    void LoadKeyboardMap() {
        const xcb_setup_t* setup = xcb_get_setup(connection_);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        auto map = Own(xcb_get_keyboard_mapping_reply(
            connection_,
            xcb_get_keyboard_mapping(connection_, setup->min_keycode, std::uint8_t(count)),
            nullptr));
        if (!map) {
            Fail("cannot read the keyboard map");
        }
        const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(map.get());
        for (int i = 0; i < count; ++i) {
            const xcb_keysym_t unshifted = keysyms[i * map->keysyms_per_keycode];
            if (unshifted < 0x80 && std::isalnum(int(unshifted))) {
                keycodes_.emplace(char(unshifted), xcb_keycode_t(setup->min_keycode + i));
            }
        }
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
    xcb_atom_t pidAtom_ = 0;
    std::map<char, xcb_keycode_t> keycodes_;
};

// ---------------------------------------------------------------------------------------------
// The measured process.

class Child {
  public:
    explicit Child(const std::vector<std::string>& command) {
        std::vector<char*> argv;
        for (const std::string& word : command) {
            argv.push_back(const_cast<char*>(word.c_str()));
        }
        argv.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            execv(argv[0], argv.data());
            _exit(127);
        }
        if (pid_ < 0) {
            Fail("cannot fork");
        }
    }
    ~Child() {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return pid_; }

    // utime + stime so far, in clock ticks.
    long long CpuTicks() const {
        std::ifstream file("/proc/" + std::to_string(pid_) + "/stat");
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const std::size_t commandEnd = text.rfind(')');
        if (commandEnd == std::string::npos) {
            Fail("cannot read the CPU time of process " + std::to_string(pid_));
        }
        // After the command name: state is field 3, utime and stime are fields 14 and 15.
        std::istringstream fields(text.substr(commandEnd + 2));
        std::string field;
        for (int number = 3; number < 14; ++number) {
            fields >> field;
        }
        long long user = 0, system = 0;
        fields >> user >> system;
        return user + system;
    }

    // VmHWM in MB.
    double PeakMemoryMb() const { return StatusMb("VmHWM:"); }
    // VmRSS in MB.
    double MemoryMb() const { return StatusMb("VmRSS:"); }

  private:
    double StatusMb(const std::string& field) const {
        std::ifstream file("/proc/" + std::to_string(pid_) + "/status");
        for (std::string line; std::getline(file, line);) {
            if (line.starts_with(field)) {
                return std::stod(line.substr(field.size())) / 1024;
            }
        }
        Fail("cannot read " + field + " of process " + std::to_string(pid_));
    }

    pid_t pid_;
};

// A started window under measurement: its process, its X window and the picture row probed.
class Subject {
  public:
    Subject(XServer& server, const PictureTable& pictures, const std::vector<std::string>& command)
        : server_(server), pictures_(pictures), child_(command) {
        window_ = server_.WaitForWindow(child_.pid(), Clock::now() + kStartTimeout);
        const int menuHeight = server_.Height(window_) - kClientHeight;
        probeY_ =
            menuHeight + kButtonY + (kButtonHeight - kPictureHeight) / 2 + pictures.probeRow();
    }

    const Child& process() const { return child_; }

    void Focus() { server_.Focus(window_); }

    std::vector<std::uint32_t> ProbeRow() {
        return server_.ReadRow(window_, kProbeX, probeY_, kProbeWidth);
    }

    // Polls until a picture shows; returns the moment it was seen.
    Clock::time_point WaitForPicture() {
        const Clock::time_point deadline = Clock::now() + kStartTimeout;
        while (pictures_.Identify(ProbeRow()) == nullptr) {
            if (Clock::now() > deadline) {
                Fail("no picture appeared");
            }
            std::this_thread::sleep_for(kPollInterval);
        }
        return Clock::now();
    }

    // Waits for the next window the process maps (the report window at time-up); returns the
    // moment it was mapped.
    Clock::time_point WaitForNextWindow(Clock::duration timeout) {
        server_.WaitForWindow(child_.pid(), Clock::now() + timeout);
        return Clock::now();
    }

    // Types the answer to the picture shown; returns the time until the picture changed, or
    // nothing when it did not change (the same character drawn again).
    std::optional<double> Answer() {
        const std::vector<std::uint32_t> before = ProbeRow();
        const Character* shown = pictures_.Identify(before);
        if (shown == nullptr) {
            Fail("no picture to answer");
        }
        server_.Type(shown->key);
        const Clock::time_point typed = Clock::now();
        while (ProbeRow() == before) {
            if (Clock::now() - typed > kRedrawTimeout) {
                return std::nullopt;
            }
            std::this_thread::sleep_for(kPollInterval);
        }
        return Milliseconds(Clock::now() - typed).count();
    }

  private:
    XServer& server_;
    const PictureTable& pictures_;
    Child child_;
    xcb_window_t window_ = 0;
    int probeY_ = 0;
};

// ---------------------------------------------------------------------------------------------
// The four measurements.

struct StartUps {
    std::vector<double> milliseconds;
    std::vector<double> peakMb;
};

// Exec to first picture; the peak memory is read once the window has been up a moment.
void MeasureStartUp(XServer& server, const PictureTable& pictures,
                    const std::vector<std::string>& command, StartUps& into) {
    const Clock::time_point start = Clock::now();
    Subject subject(server, pictures, command);
    into.milliseconds.push_back(Milliseconds(subject.WaitForPicture() - start).count());
    std::this_thread::sleep_for(300ms);
    into.peakMb.push_back(subject.process().PeakMemoryMb());
}

// A start of each, not counted, then the given number of each, alternately.
void AlternateStartUps(XServer& server, const PictureTable& pictures,
                       const std::vector<std::string>& first,
                       const std::vector<std::string>& second, int starts, StartUps& intoFirst,
                       StartUps& intoSecond) {
    StartUps warmUp;
    MeasureStartUp(server, pictures, first, warmUp);
    MeasureStartUp(server, pictures, second, warmUp);
    for (int run = 0; run < starts; ++run) {
        MeasureStartUp(server, pictures, first, intoFirst);
        MeasureStartUp(server, pictures, second, intoSecond);
    }
}

struct Answers {
    std::vector<double> milliseconds;
    int redraws = 0;
    double peakMb = 0;
};

Answers MeasureAnswers(XServer& server, const PictureTable& pictures,
                       const std::vector<std::string>& command, int count) {
    Answers answers;
    Subject subject(server, pictures, command);
    subject.WaitForPicture();
    subject.Focus();
    std::this_thread::sleep_for(600ms);  // past the first tick, which settles the focus
    std::minstd_rand random(12345);
    std::uniform_int_distribution<int> pause(200, 400);
    while (int(answers.milliseconds.size()) < count) {
        if (std::optional<double> milliseconds = subject.Answer()) {
            answers.milliseconds.push_back(*milliseconds);
        } else if (++answers.redraws > count) {
            Fail("typed answers do not change the picture");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(pause(random)));
    }
    answers.peakMb = subject.process().PeakMemoryMb();
    return answers;
}

// First picture to the report window: the clock's length (the hive's), then the time-up's own work.
double MeasureTimeUp(XServer& server, const PictureTable& pictures,
                     const std::vector<std::string>& command) {
    Subject subject(server, pictures, command);
    const Clock::time_point shown = subject.WaitForPicture();
    return Milliseconds(subject.WaitForNextWindow(kTimeUpTimeout) - shown).count();
}

// Memory over a long run of right answers typed in quick succession: the peak and the resident
// size after each of the given numbers of answers.
struct MemoryRun {
    std::vector<int> after;
    std::vector<double> peakMb, residentMb;
};

MemoryRun MeasureMemoryRun(XServer& server, const PictureTable& pictures,
                           const std::vector<std::string>& command, int count) {
    MemoryRun run;
    for (int checkpoint : {50, 500, 1000, count}) {
        if (checkpoint <= count && (run.after.empty() || checkpoint > run.after.back())) {
            run.after.push_back(checkpoint);
        }
    }
    Subject subject(server, pictures, command);
    subject.WaitForPicture();
    subject.Focus();
    std::this_thread::sleep_for(600ms);
    int answered = 0;
    for (int checkpoint : run.after) {
        while (answered < checkpoint) {
            subject.Answer();  // a redraw of the same character counts too: memory is the point
            ++answered;
            std::this_thread::sleep_for(10ms);
        }
        run.peakMb.push_back(subject.process().PeakMemoryMb());
        run.residentMb.push_back(subject.process().MemoryMb());
    }
    return run;
}

struct IdleCpu {
    long long ticks;  // clock ticks of utime + stime
    double percent;   // share of one core
};

// The window's CPU use while it shows a picture and gets no input, as the active window (the
// drill pulls the focus back to itself on every tick otherwise).
IdleCpu MeasureIdleCpu(XServer& server, const PictureTable& pictures,
                       const std::vector<std::string>& command, int seconds) {
    Subject subject(server, pictures, command);
    subject.WaitForPicture();
    subject.Focus();
    std::this_thread::sleep_for(2s);
    const Clock::time_point start = Clock::now();
    const long long ticksAtStart = subject.process().CpuTicks();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const long long ticks = subject.process().CpuTicks() - ticksAtStart;
    const double span = std::chrono::duration<double>(Clock::now() - start).count();
    return {ticks, 100 * double(ticks) / double(sysconf(_SC_CLK_TCK)) / span};
}

// ---------------------------------------------------------------------------------------------

struct Options {
    std::string drill, bare, against, letters, characters;
    int starts = 20, answers = 50, memoryAnswers = 2000, idleSeconds = 120, timeUps = 10;
};

Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i], value = argv[i + 1];
        if (name == "--drill") {
            options.drill = value;
        } else if (name == "--bare") {
            options.bare = value;
        } else if (name == "--against") {
            options.against = value;
        } else if (name == "--time-ups") {
            options.timeUps = std::stoi(value);
        } else if (name == "--letters") {
            options.letters = value;
        } else if (name == "--characters") {
            options.characters = value;
        } else if (name == "--starts") {
            options.starts = std::stoi(value);
        } else if (name == "--answers") {
            options.answers = std::stoi(value);
        } else if (name == "--memory-answers") {
            options.memoryAnswers = std::stoi(value);
        } else if (name == "--idle-seconds") {
            options.idleSeconds = std::stoi(value);
        } else {
            Fail("unknown option " + name);
        }
    }
    if (argc % 2 == 0 || options.drill.empty() || options.bare.empty() == options.against.empty() ||
        options.letters.empty() || options.characters.empty() || options.starts < 1 ||
        options.answers < 1 || options.memoryAnswers < 1 || options.idleSeconds < 1 ||
        options.timeUps < 1) {
        Fail(
            "usage: ui_bench --drill PROGRAM (--bare BARE_WINDOW | --against PROGRAM) "
            "--letters PICTURE_FOLDER --characters \"A 7 ks ...\" [--starts N] [--answers N] "
            "[--memory-answers N] [--idle-seconds N] [--time-ups N]");
    }
    return options;
}

// The machine: its name, kernel, processor and cores.
std::string Machine() {
    std::string model = "unknown processor";
    std::ifstream cpuinfo("/proc/cpuinfo");
    for (std::string line; std::getline(cpuinfo, line);) {
        if (line.starts_with("model name")) {
            model = line.substr(line.find(':') + 2);
            break;
        }
    }
    char host[256] = "";
    gethostname(host, sizeof host - 1);
    std::ifstream release("/proc/sys/kernel/osrelease");
    std::string kernel;
    std::getline(release, kernel);
    return std::string(host) + ", Linux " + kernel + ", " + model + ", " +
           std::to_string(sysconf(_SC_NPROCESSORS_ONLN)) + " cores";
}

std::string Now() {
    const std::time_t now = std::time(nullptr);
    char text[64];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S %Z", std::localtime(&now));
    return text;
}

std::string LoadAverage() {
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// What the drill is measured against: "bare window", or "against" for another install.
const char* otherName = "bare window";

void PrintPair(const std::string& what, double drill, double bare, const char* unit, int decimals) {
    std::printf("  %-38s drill %8.*f %-2s  %s %8.*f %-2s  ", what.c_str(), decimals, drill, unit,
                otherName, decimals, bare, unit);
    if (bare > 0) {
        std::printf("ratio %5.2f\n", drill / bare);
    } else {
        std::printf("ratio n/a\n");
    }
}

void PrintSpread(const std::vector<double>& drill, const std::vector<double>& bare) {
    const auto [drillLeast, drillMost] = std::minmax_element(drill.begin(), drill.end());
    const auto [bareLeast, bareMost] = std::minmax_element(bare.begin(), bare.end());
    std::printf("    range: drill %.1f to %.1f ms, %s %.1f to %.1f ms\n", *drillLeast, *drillMost,
                otherName, *bareLeast, *bareMost);
}

// The drill against another install of it: start-ups and time-ups, alternately. Answers are left
// out: the clock runs out too soon for them, and an answer is the same work in both.
void RunAgainst(const Options& options) {
    const PictureTable pictures(options.letters);
    XServer server;
    const std::vector<std::string> drill = {options.drill};
    const std::vector<std::string> other = {options.against};
    otherName = "against";

    std::printf("run of %s on %s\n", Now().c_str(), Machine().c_str());
    std::printf("load average at start: %s\n", LoadAverage().c_str());
    StartUps drillStarts, otherStarts;
    AlternateStartUps(server, pictures, drill, other, options.starts, drillStarts, otherStarts);
    std::vector<double> drillTimeUps, otherTimeUps;
    for (int run = 0; run < options.timeUps; ++run) {
        drillTimeUps.push_back(MeasureTimeUp(server, pictures, drill));
        otherTimeUps.push_back(MeasureTimeUp(server, pictures, other));
    }

    std::printf("Medians; measured alternately, ratio = drill / against\n");
    PrintPair("exec to first picture, " + std::to_string(options.starts) + " starts",
              Median(drillStarts.milliseconds), Median(otherStarts.milliseconds), "ms", 1);
    PrintSpread(drillStarts.milliseconds, otherStarts.milliseconds);
    const double drillTimeUp = Median(drillTimeUps), otherTimeUp = Median(otherTimeUps);
    PrintPair("picture to report, " + std::to_string(options.timeUps) + " time-ups", drillTimeUp,
              otherTimeUp, "ms", 1);
    PrintSpread(drillTimeUps, otherTimeUps);
    std::printf("    difference of the medians: %.1f ms\n", drillTimeUp - otherTimeUp);
    std::printf("load average at end: %s\n", LoadAverage().c_str());
}

void Run(const Options& options) {
    const PictureTable pictures(options.letters);
    XServer server;

    const std::vector<std::string> drill = {options.drill};
    std::vector<std::string> bare = {options.bare};
    std::istringstream names(options.characters);
    for (std::string name; names >> name;) {
        bare.push_back(options.letters + "/" + name + ".bmp");
    }

    std::printf("run of %s on %s\n", Now().c_str(), Machine().c_str());
    std::printf("load average at start: %s\n", LoadAverage().c_str());
    StartUps drillStarts, bareStarts;
    AlternateStartUps(server, pictures, drill, bare, options.starts, drillStarts, bareStarts);
    const Answers drillAnswers = MeasureAnswers(server, pictures, drill, options.answers);
    const Answers bareAnswers = MeasureAnswers(server, pictures, bare, options.answers);
    const MemoryRun drillMemory = MeasureMemoryRun(server, pictures, drill, options.memoryAnswers);
    const MemoryRun bareMemory = MeasureMemoryRun(server, pictures, bare, options.memoryAnswers);
    const IdleCpu drillIdle = MeasureIdleCpu(server, pictures, drill, options.idleSeconds);
    const IdleCpu bareIdle = MeasureIdleCpu(server, pictures, bare, options.idleSeconds);

    const std::string starts = std::to_string(options.starts);
    const std::string answers = std::to_string(options.answers);
    std::printf(
        "Medians; drill and bare window measured alternately, ratio = drill / bare window\n");
    PrintPair("exec to first picture, " + starts + " starts", Median(drillStarts.milliseconds),
              Median(bareStarts.milliseconds), "ms", 1);
    PrintSpread(drillStarts.milliseconds, bareStarts.milliseconds);
    PrintPair("key to next picture, " + answers + " answers", Median(drillAnswers.milliseconds),
              Median(bareAnswers.milliseconds), "ms", 1);
    PrintSpread(drillAnswers.milliseconds, bareAnswers.milliseconds);
    std::printf("    left out: %d drill answers that drew the same character again\n",
                drillAnswers.redraws);
    const std::string idle =
        "idle CPU of one core over " + std::to_string(options.idleSeconds) + " s";
    if (bareIdle.ticks >= kEnoughTicks) {
        PrintPair(idle, drillIdle.percent, bareIdle.percent, "%", 2);
    } else {
        std::printf("  %-38s drill %8.2f %%   bare window %8.2f %%   ratio n/a\n", idle.c_str(),
                    drillIdle.percent, bareIdle.percent);
        std::printf("    the bare window used %lld clock ticks of 1/%ld s, too few for a ratio\n",
                    bareIdle.ticks, sysconf(_SC_CLK_TCK));
    }
    PrintPair("peak memory (VmHWM) after start-up", Median(drillStarts.peakMb),
              Median(bareStarts.peakMb), "MB", 1);
    PrintPair("peak memory after " + answers + " answers", drillAnswers.peakMb, bareAnswers.peakMb,
              "MB", 1);
    std::printf("  memory over %d quick answers (peak / resident, MB):\n", options.memoryAnswers);
    for (std::size_t i = 0; i < drillMemory.after.size(); ++i) {
        std::printf(
            "    after %5d: drill %5.1f / %5.1f  bare window %5.1f / %5.1f  peak ratio %.2f\n",
            drillMemory.after[i], drillMemory.peakMb[i], drillMemory.residentMb[i],
            bareMemory.peakMb[i], bareMemory.residentMb[i],
            drillMemory.peakMb[i] / bareMemory.peakMb[i]);
    }
    std::printf("load average at end: %s\n", LoadAverage().c_str());
}

}  // namespace

int main(int argc, char** argv) {
    signal(SIGPIPE, SIG_IGN);
    try {
        const Options options = ParseOptions(argc, argv);
        if (options.against.empty()) {
            Run(options);
        } else {
            RunAgainst(options);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ui_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}

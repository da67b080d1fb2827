/*
 * Tests how the reason for a failed start is laid out as a box, and how long the process that
 * shows the box lives. The layout tests call the layout functions directly, with the program's
 * assets or a made-up width function, and compare the lines they return. The process tests fork a
 * game that is refused with a HostError, then watch it and its child through waitpid, signal 0 and
 * the kernel's process list. Environment variables are set before each fork, because the game
 * inherits them and they decide which screen it sees.
 */
#include "platform/desktop/start_failure_box.h"

#include <cctype>
#include <csignal>
#include <fstream>
#include <thread>

#include <sys/prctl.h>
#include <sys/wait.h>

#include "engine/base/installation_error.h"
#include "platform/desktop/desktop_words.h"
#include "platform/program/program.h"
#include "platform/system/environment.h"
#include "platform/system/host_error.h"
#include "support/engine_test.h"
#include "support/scoped_variable.h"

namespace Tarvo {
namespace {

using namespace std::chrono_literals;

// Line breaking swallows the space at a break, and a cut inside a word adds none, so texts are
// comparable only with spaces and newlines removed.
std::string WithoutSpaces(std::string text) {
    std::erase_if(text, [](char letter) { return letter == ' ' || letter == '\n'; });
    return text;
}

TEST(StartFailureBoxTest, EveryLineFitsAsDrawnAndTheWholeReasonShowsInEveryLocale) {
    struct Locale {
        const char* name;
        std::string title;
        std::string lead;
    };
    const std::vector<Locale> locales{
        {"en_GB.UTF-8", "Tarvo Kitchen cannot start", "Tarvo Kitchen cannot start. Here is why:"},
        {"de_DE.UTF-8", "Tarvo Kitchen kann nicht starten",
         "Tarvo Kitchen kann nicht starten. Der Grund, auf Englisch:"},
        {"es_ES.UTF-8", "Tarvo Kitchen no puede iniciarse",
         "Tarvo Kitchen no puede iniciarse. El motivo, en inglés:"},
        {"ja_JP.UTF-8", "Tarvo Kitchenを起動できません",
         "Tarvo Kitchenを起動できません。理由（英語）："},
        {"C", "Tarvo Kitchen cannot start", "Tarvo Kitchen cannot start. Here is why:"}};
    // Twelve rounds of seven characters give a run of 84 without a space or slash, so it can only
    // be broken between characters.
    std::string japaneseFolder = "/home/たろう/";
    for (int i = 0; i < 12; ++i) japaneseFolder += "ゲームのデータ";
    // Each round adds 70 bytes: a slash, three characters of three bytes and 60 letters. Forty
    // rounds make the 2800 that the last reason names.
    std::string deepFolder;
    for (int i = 0; i < 40; ++i) deepFolder += "/ゲーム" + std::string(60, 'd');
    std::string accented;
    // These letters take two bytes each, so a cut at an arbitrary byte could split one; the Draws
    // check below would notice it.
    for (int i = 0; i < 100; ++i) accented += "é";
    const std::vector<std::string> reasons{
        "there is no home folder; name a folder with --data-dir",
        "cannot use the data folder " + japaneseFolder + "/tarvo-kitchen: it cannot be written",
        "cannot use the data folder /media/" + std::string(200, 'a') + "/" + accented +
            "/kitchen: it cannot be written (Operation not permitted). Make it yours and writable",
        InstallationError("/opt/ゲーム/" + std::string(300, 'b') + "/languages.tsv", "is missing")
            .what(),
        "データフォルダ「" + japaneseFolder + "」を使えません：書き込みできません。",
        "the path of the data folder " + deepFolder +
            " is too long to keep the progress in: it has 2800 characters, and at most 484 fit"};

    const std::filesystem::path assets = Environment::AssetFolder();
    const BoxFont font(assets);
    ASSERT_TRUE(font);
    for (const Locale& locale : locales) {
        // LC_ALL takes precedence over the other locale variables, and it has to be set before
        // SystemLanguage reads the environment.
        const ScopedVariable variable("LC_ALL", locale.name);
        const DesktopWords words(assets, DesktopWords::SystemLanguage());
        for (const std::string& reason : reasons) {
            SCOPED_TRACE(std::string(locale.name) + ": " + reason);
            const StartFailureBox box = LayOutStartFailure(reason, words, font);
            EXPECT_EQ(box.title, locale.title);
            EXPECT_EQ(box.lead, std::vector{locale.lead});
            for (const std::string& line : box.reason) {
                EXPECT_LE(font.Width(line), BOX_LINE_WIDTH) << line;
                EXPECT_TRUE(font.Draws(line)) << "a character is cut or missing: " << line;
            }
            EXPECT_LE(box.width, 800);
            EXPECT_LE(box.height, 600);
            // The whole reason shows, or the box takes most of the screen and the rest scrolls.
            EXPECT_TRUE(box.visibleLines == int(box.reason.size()) ||
                        (box.visibleLines < int(box.reason.size()) && box.height > 500))
                << box.visibleLines << " of " << box.reason.size() << " lines in " << box.height;
            std::string shown;
            for (const std::string& line : box.reason) shown += line;
            // Builds the sentence that the box should show: a capital first letter, and a full
            // stop only where the reason ends in a letter or digit. The reason ending in "at most
            // 484 fit" gains a dot, while the Japanese one already has its own stop and gains
            // nothing.
            std::string sentence = char(std::toupper(reason[0])) + reason.substr(1);
            if (std::isalnum(static_cast<unsigned char>(sentence.back()))) sentence += '.';
            EXPECT_EQ(WithoutSpaces(shown), WithoutSpaces(sentence));
        }
    }
}

TEST(StartFailureBoxTest, BytesThatAreNoUtf8ShowAsQuestionMarks) {
    const BoxFont font(Environment::AssetFolder());
    // Both bytes open a longer UTF-8 sequence, but a slash follows the first and a colon the
    // second, and neither can continue it. Each stray byte becomes one question mark and the
    // character after it survives.
    const StartFailureBox box =
        LayOutStartFailure("cannot use /home/caf\xe9/k\xc3: it is a file",
                           DesktopWords(Environment::AssetFolder(), "en"), font);
    EXPECT_THAT(box.reason, testing::ElementsAre("Cannot use /home/caf?/k?: it is a file."));
}

TEST(StartFailureBoxTest, AWordTooWideForALineIsCutAfterASlashThatFillsHalfOfIt) {
    const std::string a(30, 'a');
    const std::string b(40, 'b');
    // At 8 per character a line holds 50. The path is one word of 87 characters, so it starts a
    // new line and has to be cut. Up to the slash after the first folder it measures 38 * 8 = 304,
    // more than half of 400, so the cut falls there. The remaining 49 characters measure 392 and
    // just fit, which pushes the last words to a line of their own.
    const std::vector<std::string> lines =
        BreakIntoLines("cannot use /media/" + a + "/" + b + "/kitchen: it cannot be written", 400,
                       [](std::string_view text) { return int(text.size()) * 8; });
    EXPECT_THAT(lines, testing::ElementsAre("cannot use", "/media/" + a + "/",
                                            b + "/kitchen:", "it cannot be written"));
}

TEST(DesktopWordsTest, TheEnglishThatStandsInForTheTableIsTheTables) {
    const TempFolder empty;
    const DesktopWords english(Environment::AssetFolder(), "en");
    // The empty folder holds no table, so even a request for Japanese has to yield the built-in
    // English. Comparing both objects with the same constants catches a table edited without them.
    const DesktopWords withoutTable(empty.path(), "ja");
    for (const DesktopText& text : DesktopTexts::ALL) {
        EXPECT_EQ(english.Text(text), text.english);
        EXPECT_EQ(withoutTable.Text(text), text.english);
    }
}

/// The children of a process, from the kernel's list.
std::vector<pid_t> Children(pid_t parent) {
    // The list belongs to a thread; the main thread's id equals the process id, hence the same
    // number twice. If the process is gone the file cannot be opened and the result is empty.
    std::ifstream list(fmt::format("/proc/{}/task/{}/children", parent, parent));
    std::vector<pid_t> children;
    for (pid_t child = 0; list >> child;) children.push_back(child);
    return children;
}

/// Whether the process ends within the time, reaped by its parent or by this process; it is ended
/// otherwise.
bool EndsWithin(pid_t process, std::chrono::milliseconds time) {
    for (auto waited = 0ms; waited < time; waited += 10ms) {
        // waitpid comes first because an ended child stays a zombie, which signal 0 still finds,
        // until it is reaped. Signal 0 delivers nothing; its failure covers a process that its own
        // parent has already reaped.
        if (waitpid(process, nullptr, WNOHANG) == process || kill(process, 0) != 0) return true;
        std::this_thread::sleep_for(10ms);
    }
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
    return false;
}

/// A game that is refused shows the box; on SDL's screens that need no display it ends at once.
pid_t StartRefusedGame() {
    const pid_t game = fork();
    if (game == 0) {
        // _exit skips the exit handlers and buffered output that the child copied from the test
        // process, which would otherwise run or be written twice. What Run returns becomes the
        // exit status that the parent sees.
        _exit(Program::Run(
            "test", [] { throw HostError("the data folder is in use"); }, ShowStartFailure));
    }
    return game;
}

TEST(StartFailureBoxTest, OnAScreenThatNoOneSeesNothingShows) {
    for (const char* screen : {"dummy", "offscreen"}) {
        const ScopedVariable driver("SDL_VIDEODRIVER", screen);
        const pid_t game = StartRefusedGame();
        EXPECT_TRUE(EndsWithin(game, 5s)) << screen;
    }
}

/// An X server of the test's own, without a screen, which the programs that it starts draw on.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int pipe[2];
        EXPECT_EQ(::pipe(pipe), 0);
        server_ = fork();
        if (server_ == 0) {
            close(pipe[0]);
            const std::string fd = std::to_string(pipe[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
                   "800x600x24", nullptr);
            // Reached only when execlp fails. Ending the child closes its end of the pipe, which
            // is how the constructor learns that no server came up.
            _exit(127);
        }
        // The parent must drop its own writing end, or the read below would never see the end of
        // the pipe when the server fails to start.
        close(pipe[1]);
        // The server writes its display's number once it takes clients.
        std::string number;
        // Reads up to the newline, so "99" and a newline give the name ":99". At an early end of
        // the pipe nothing is collected and the name is a bare ":", which the test checks for.
        for (char digit = 0; read(pipe[0], &digit, 1) == 1 && digit != '\n';) number += digit;
        close(pipe[0]);
        name_ = ":" + number;
    }
    ~VirtualDisplay() {
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }
    // The destructor ends the server, so a copy would signal and wait for the same process a
    // second time.
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// Empty where the server could not be started.
    const std::string& name() const { return name_; }

private:
    pid_t server_ = -1;
    std::string name_;
};

TEST(StartFailureBoxTest, TheBoxEndsWithTheGameHoweverTheGameEnds) {
    // The box waits for a button that nobody presses.
    const VirtualDisplay display;
    ASSERT_NE(display.name(), ":") << "Xvfb cannot be started";
    const ScopedVariable name("DISPLAY", display.name().c_str());
    // This and the next variable override what the surrounding session may have set, so that its
    // choice of screen does not steer the game away from the test's display.
    const ScopedVariable wayland("WAYLAND_DISPLAY", "");
    const ScopedVariable driver("SDL_VIDEODRIVER", "");
    // The box outlives a killed game as this process's child, so that it can be waited for.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    // SIGKILL cannot be caught, so the game has no chance to close the box itself. The other three
    // are expected to end it in an orderly way, with status 1.
    for (const int signal : {SIGKILL, SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        const pid_t game = StartRefusedGame();
        std::vector<pid_t> box;
        // Waits up to 500 * 10 ms = 5 s for the game to start its child, and stops as soon as one
        // is listed.
        for (int poll = 0; poll < 500 && box.empty(); ++poll) {
            std::this_thread::sleep_for(10ms);
            box = Children(game);
        }
        // Time for the box to open and wait.
        std::this_thread::sleep_for(300ms);
        EXPECT_EQ(box.size(), 1U);
        EXPECT_TRUE(box.size() == 1 && kill(box[0], 0) == 0) << "the box did not wait";

        kill(game, signal);
        int status = 0;
        waitpid(game, &status, 0);
        if (signal == SIGKILL) {
            EXPECT_TRUE(WIFSIGNALED(status));
        } else {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
        }
        // With the game reaped, its orphan has passed to this process as the subreaper, so
        // EndsWithin can collect it. A box that stays is killed there and does not disturb the
        // next signal's round.
        for (const pid_t left : box) EXPECT_TRUE(EndsWithin(left, 1s)) << "the box stayed";
    }
    prctl(PR_SET_CHILD_SUBREAPER, 0);
}

}  // namespace
}  // namespace Tarvo

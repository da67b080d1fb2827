/*
 * Runs the desktop host against SDL's dummy screen and checks what passes between it and the
 * system. Input tests push SDL events and compare the frame that one poll makes of them. Others
 * put small shell scripts in the PATH in place of the system's opener and notifier, and read the
 * files in which the scripts keep what they were given. Tests that need another environment close
 * the host first, since it has to be in place before a host is made. The last test checks exit
 * codes and which errors reach the player.
 */
#include <csignal>
#include <cstdlib>
#include <thread>

#include <SDL.h>
#include <sys/wait.h>

#include "engine/base/files.h"
#include "engine/base/installation_error.h"
#include "engine/widgets/localization.h"
#include "platform/desktop/desktop_host.h"
#include "platform/program/program.h"
#include "platform/system/environment.h"
#include "platform/system/host_error.h"
#include "support/engine_test.h"
#include "support/full_disk.h"
#include "support/scoped_variable.h"

namespace Tarvo {
namespace {

using namespace std::chrono_literals;
using Phase = PointerEvent::Phase;
using testing::_;
using testing::ElementsAre;
using testing::EndsWith;
using testing::FieldsAre;

/// The real desktop host, on SDL's screen that needs no display and without a sound card.
class DesktopTest : public testing::Test {
protected:
    void SetUp() override {
        // Both drivers must be chosen before the host is made, because SDL looks them up as it
        // starts.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "none", 1);
        host.emplace(GameOptions{folder.path()});
        // The first poll gives a notice that the game is not paused. Taking it here leaves the
        // tests with the notices of their own events.
        EXPECT_THAT(Poll({}).pauseNotices, ElementsAre(false));
    }

    // SDL copies the pushed events into its queue, and a single poll turns them into one fresh
    // frame.
    InputFrame Poll(std::vector<SDL_Event> events) {
        for (SDL_Event& event : events) SDL_PushEvent(&event);
        InputFrame frame;
        host->input().Poll(frame);
        return frame;
    }

    // SDL gives finger positions as shares of the window, from 0 to 1, with y counted downwards.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id) {
        return {.tfinger = {.type = type, .fingerId = id, .x = 0.5F, .y = 0.25F}};
    }
    static SDL_Event Mouse(Uint32 type, Uint8 button = SDL_BUTTON_LEFT) {
        return {.button = {.type = type, .button = button}};
    }
    static SDL_Event WindowEvent(Uint8 kind) {
        return {.window = {.type = SDL_WINDOWEVENT, .event = kind}};
    }

    // Declared before the host, so the folder is still there while the host is destroyed.
    TempFolder folder;
    std::optional<DesktopHost> host;
};

TEST_F(DesktopTest, FingersTakeTheLowestFreeId) {
    // The game counts y upwards, so the finger's 0.25 from the top becomes 0.75 of the height.
    const Vec2 place = Vec2(host->display().size()) * Vec2(0.5F, 0.75F);
    // Fingers 70 and 71 get ids 0 and 1. Lifting 70 frees 0, which 72 then takes, while 71 keeps
    // 1. Finger 99 was never down, so lifting it gives nothing.
    const InputFrame frame =
        Poll({Finger(SDL_FINGERDOWN, 70), Finger(SDL_FINGERDOWN, 71), Finger(SDL_FINGERUP, 70),
              Finger(SDL_FINGERDOWN, 72), Finger(SDL_FINGERMOTION, 71), Finger(SDL_FINGERUP, 99)});
    EXPECT_THAT(frame.pointers,
                ElementsAre(FieldsAre(Phase::Down, 0, place), FieldsAre(Phase::Down, 1, _),
                            FieldsAre(Phase::Up, 0, _), FieldsAre(Phase::Down, 0, _),
                            FieldsAre(Phase::Move, 1, _)));
}

TEST_F(DesktopTest, LosingTheFocusPausesOnceAndCancelsThePress) {
    // The right button gives no pointer event. Minimizing after the focus is lost adds no second
    // notice, and the late release is dropped because the press has already been cancelled.
    const InputFrame frame =
        Poll({Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), Mouse(SDL_MOUSEBUTTONDOWN),
              WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_MINIMIZED),
              Mouse(SDL_MOUSEBUTTONUP), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_THAT(frame.pauseNotices, ElementsAre(true, false));
    EXPECT_THAT(frame.pointers, ElementsAre(FieldsAre(Phase::Down, MOUSE_POINTER, _),
                                            FieldsAre(Phase::Cancel, MOUSE_POINTER, _)));
}

TEST_F(DesktopTest, EscapeGoesBackButDoesNotRepeat) {
    SDL_Event escape{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}};
    EXPECT_TRUE(Poll({escape}).back);
    // SDL marks the key events of a held key this way.
    escape.key.repeat = 1;
    EXPECT_FALSE(Poll({escape}).back);
}

TEST_F(DesktopTest, ClosingTheWindowAsksToQuit) {
    EXPECT_TRUE(Poll({{.type = SDL_QUIT}}).quit);
}

TEST_F(DesktopTest, ASignalEndsTheGameAndItsLastWordsAreSaved) {
    // Interrupts the game from within a frame and writes a preference on the way out, which shows
    // that a signal still leads through OnQuit.
    struct Interrupter : Component {
        void OnFrame() override { std::raise(SIGINT); }
        void OnQuit() override { Host::current().preferences().SetInt("saved", 1); }
    };
    const auto play = [this] {
        Engine engine(*host);
        SceneObject::Create("Interrupter").Add<Interrupter>();
        host->Run(engine);
    };
    EXPECT_EQ(Program::Run("test", play), 0);
    // Closes the store, so that the value below is read from disk by a newly opened one.
    host.reset();
    EXPECT_EQ(SqlitePreferenceStore(folder.path()).GetInt("saved"), 1);
}

TEST_F(DesktopTest, WithoutADisplayThereIsAClearError) {
    host.reset();
    // Takes away the dummy driver as well as the X11 and Wayland displays, which leaves SDL no
    // screen to open.
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"})
        unsetenv(variable);
    EXPECT_THAT([this] { host.emplace(GameOptions{folder.path()}); },
                testing::ThrowsMessage<HostError>(testing::HasSubstr("no display")));
}

TEST_F(DesktopTest, ALinkIsHandedToTheOpenerAndItsFailureIsTold) {
    const TempFolder bin;
    const auto opener = bin.path() / "xdg-open";
    const auto handed = bin.path() / "handed";
    const auto install = [&](int code) {
        // The script uses shell built-ins and an absolute path to sh, so it runs even though the
        // PATH holds nothing but its own folder.
        WriteFileWhole(opener,
                       fmt::format("#!/bin/sh\necho \"$1\" >{}\nexit {}\n", handed.string(), code));
        permissions(opener, std::filesystem::perms::owner_all);
    };
    // Until the opener has said what it was handed and had time to end.
    const auto reasons = [&](const std::string& url) {
        std::filesystem::remove(handed);
        std::vector<std::string> told;
        host->device().OpenUrl(url, [&told](const std::string& reason) { told.push_back(reason); });
        // Waits up to 500 * 10 ms, five seconds, for a reason or for the script's file.
        for (int poll = 0; poll < 500 && told.empty() && !exists(handed); ++poll) {
            std::this_thread::sleep_for(10ms);
            host->device().ReportFailedOpenings();
        }
        // The script writes its file before it exits, so a failing exit code can arrive a little
        // later than the file.
        std::this_thread::sleep_for(100ms);
        host->device().ReportFailedOpenings();
        return told;
    };
    const std::string path = Environment::Variable("PATH");
    setenv("PATH", bin.path().c_str(), 1);

    // No opener is installed yet, so starting it fails.
    EXPECT_THAT(reasons("https://example.org/"),
                ElementsAre("xdg-open cannot be started: No such file or directory"));
    // The opener is still absent, yet the reason is a different one: the kind of address is
    // checked before anything is started.
    EXPECT_THAT(reasons("file:///etc/passwd"), ElementsAre("it is no web or mail address"));
    install(3);
    EXPECT_THAT(reasons("https://example.org/"),
                ElementsAre("xdg-open found no program to open it with (code 3)"));
    // The address arrives unchanged as the first argument; the line break is from echo.
    EXPECT_EQ(ReadFile(handed), "https://example.org/\n");
    install(0);
    EXPECT_THAT(reasons("mailto:chef@example.org"), testing::IsEmpty());
    EXPECT_EQ(ReadFile(handed), "mailto:chef@example.org\n");
    setenv("PATH", path.c_str(), 1);
}

TEST_F(DesktopTest, ANoticeGivenAsTheGameEndsStillGoesOut) {
    const TempFolder bin;
    const auto shower = bin.path() / "notify-send";
    const auto handed = bin.path() / "handed";
    // The pause lets the game end before the notice is written, so the notifier has to outlive the
    // process that started it.
    WriteFileWhole(shower, fmt::format("#!/bin/sh\nsleep 0.2\necho \"$@\" >{}\n", handed.string()));
    permissions(shower, std::filesystem::perms::owner_all);
    const std::string path = Environment::Variable("PATH");
    // The old path is kept behind the test's folder, because the script needs the system's sleep.
    setenv("PATH", (bin.path().string() + ":" + path).c_str(), 1);

    // The child plays the game that ends. It leaves by _exit, which skips destructors and exit
    // handlers, so the host it shares with the test is not taken down and no further tests run in
    // it.
    const pid_t game = fork();
    if (game == 0) {
        host->device().ScheduleNotification(Device::NOTIFICATION_MANAGER,
                                            {.id = -1, .title = "Saved", .message = "Not quite"});
        host->device().ShowDueNotifications();
        _exit(0);
    }
    waitpid(game, nullptr, 0);
    for (int poll = 0; poll < 500 && !exists(handed); ++poll) std::this_thread::sleep_for(10ms);
    // The "--" ends the options, so a title starting with a dash would not be taken for one.
    EXPECT_THAT(ReadFile(handed), testing::Optional(EndsWith("-- Saved Not quite\n")));
    setenv("PATH", path.c_str(), 1);
}

/// A notify-send of the test's in the path, which keeps the title and the message of each notice.
class FakeNotifier {
public:
    FakeNotifier() {
        // It writes where the game, on a full disk, could not.
        WriteFileWhole(bin_.path() / "notify-send",
                       fmt::format("#!/bin/sh\nulimit -f unlimited\nshift 3\n"
                                   "printf '%s\\n%s\\n' \"$1\" \"$2\" >{0}.new && mv {0}.new {0}\n",
                                   kept_.string()));
        permissions(bin_.path() / "notify-send", std::filesystem::perms::owner_all);
    }

    /// The next notice, once it has been handed over.
    std::optional<std::string> Next() {
        for (int poll = 0; poll < 500 && !exists(kept_); ++poll) std::this_thread::sleep_for(10ms);
        std::optional<std::string> notice = ReadFile(kept_);
        // Removed so that the next call waits for a new notice instead of finding this one.
        std::filesystem::remove(kept_);
        return notice;
    }

private:
    // The order matters: the other two members are built from this folder's path, and the PATH is
    // restored before the folder goes.
    TempFolder bin_;
    std::filesystem::path kept_ = bin_.path() / "kept";
    ScopedVariable path_{"PATH",
                         (bin_.path().string() + ":" + Environment::Variable("PATH")).c_str()};
};

TEST_F(DesktopTest, TheNoticesSpeakTheSystemsLanguageUntilThePlayerHasChosenOne) {
    // The host made by SetUp is closed first, as each case needs one started in its own locale and
    // folder.
    host.reset();
    FakeNotifier notifier;
    struct Quitter : Component {
        void OnFrame() override { Engine::Quit(); }
    };
    struct Case {
        const char* locale;
        std::string title;
    };
    // es_MX gets the Spanish text, so the region does not matter. French has no text of its own
    // here and falls back to English, as does the plain C locale.
    for (const Case& system :
         std::vector<Case>{{"de_DE.UTF-8", "Dein gespeicherter Fortschritt war beschädigt"},
                           {"ja_JP.UTF-8", "保存した進行状況が壊れていました"},
                           {"es_MX.UTF-8", "Tu progreso guardado estaba dañado"},
                           {"C", "Your saved progress was damaged"},
                           {"fr_FR.UTF-8", "Your saved progress was damaged"}}) {
        SCOPED_TRACE(system.locale);
        const TempFolder damaged;
        // These bytes are no SQLite database, so the store finds its file damaged.
        WriteFileWhole(damaged.path() / "prefs.db", std::string(4096, 'x'));
        const ScopedVariable locale("LC_ALL", system.locale);
        host.emplace(GameOptions{damaged.path()});
        {
            // The inner scope ends the engine before the host it runs on is closed.
            Engine engine(*host);
            // As start-up does, which mends the store.
            host->preferences().Seal(nullptr);
            SceneObject::Create("Quitter").Add<Quitter>();
            host->Run(engine);
        }
        EXPECT_THAT(notifier.Next(), testing::Optional(testing::StartsWith(system.title + "\n")));
        // The host belongs to the fixture and would otherwise outlive this case's folder and
        // locale.
        host.reset();
    }

    // Chooses Spanish on a German system, so the notice that follows shows which of the two
    // counts.
    struct Chooser : Component {
        void OnFrame() override {
            Localization::SetLanguage("es");
            Engine::Quit();
        }
    };
    const ScopedVariable locale("LC_ALL", "de_DE.UTF-8");
    host.emplace(GameOptions{folder.path()});
    {
        Engine engine(*host);
        SceneObject::Create("Chooser").Add<Chooser>();
        host->Run(engine);
    }
    // Changed after the game has run, so there is something left to save when the host closes.
    host->preferences().SetInt("late", 1);
    {
        // The disk is full just while the host closes; the scope frees it before the notice is
        // read.
        const FullDisk full;
        EXPECT_THROW(host->Close(), std::runtime_error);
    }
    EXPECT_EQ(notifier.Next(),
              "No se pudieron guardar tus últimos cambios\nEl disco no los admitió; lo que se "
              "guardó antes se conserva. El registro dice cuáles son.\n");
}

TEST(ProgramTest, OnlyAReasonWordedForThePlayerIsShownToThePlayer) {
    // An empty list means that the player is shown nothing, as for a wrong option, which ends with
    // code 2, or an error not written for players, which ends with 1.
    struct Case {
        std::function<void()> body;
        int code;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases{
        {[] { throw HostError("cannot use the data folder /x: Permission denied"); },
         1,
         {"cannot use the data folder /x: Permission denied"}},
        {[] { throw InstallationError("/x/settings.json", "is missing"); },
         1,
         {"the game's installation is damaged: /x/settings.json is missing. Reinstall the game to "
          "mend it"}},
        {[] { throw UsageError("--seed: not a number"); }, 2, {}},
        {[] { throw std::runtime_error("the game logged errors"); }, 1, {}},
        {[] {}, 0, {}}};
    for (const Case& run : cases) {
        std::vector<std::string> shown;
        EXPECT_EQ(Program::Run("test", run.body,
                               [&shown](const std::string& reason) { shown.push_back(reason); }),
                  run.code);
        EXPECT_EQ(shown, run.shown);
    }
}

}  // namespace
}  // namespace Tarvo

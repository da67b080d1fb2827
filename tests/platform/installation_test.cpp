/*
 * Damages a throwaway copy of the built assets and checks how the game answers. The damages act on
 * an InstalledCopy, where a link is removed before anything is written under its name, so the
 * built assets stay as they are. The first test expects CheckInstallation itself to throw. The
 * second wipes files that this check lets pass, has each read once, and expects the next
 * Engine::RunFrame to throw. The last adds files that the list does not name, which cost a logged
 * error but no exception.
 */
#include "platform/system/installation.h"

#include <cstdlib>
#include <functional>

#include <sys/stat.h>

#include "engine/base/files.h"
#include "engine/base/installation_error.h"
#include "engine/draw/pictures/atlas.h"
#include "engine/text/font.h"
#include "engine/widgets/localization.h"
#include "platform/audio/module_audio_device.h"
#include "platform/files/temp_folder.h"
#include "platform/system/environment.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A copy of the built assets, in which one file at a time is damaged. Links to the built files
/// stand for their copies, and a damaged file is a copy of its own.
class InstalledCopy {
public:
    InstalledCopy() {
        const fs::path built = Environment::AssetFolder();
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(built)) {
            const fs::path copy = path() / entry.path().lexically_relative(built);
            if (entry.is_directory()) {
                fs::create_directory(copy);
            } else {
                fs::create_symlink(entry.path(), copy);
            }
        }
    }

    const fs::path& path() const { return folder_.path(); }

    /// The file's own bytes, for it to be damaged in place.
    std::string Own(const fs::path& name) const {
        const fs::path file = path() / name;
        std::string bytes = ReadFile(file).value();
        // The bytes are read through the link before it goes, and it goes before a write, which
        // could otherwise follow it and change the built file.
        fs::remove(file);
        return bytes;
    }

private:
    TempFolder folder_;
};

/// One way in which a file of the installation is damaged.
using Damage = std::function<void(const InstalledCopy&, const fs::path&)>;

void Remove(const InstalledCopy& copy, const fs::path& name) {
    fs::remove(copy.path() / name);
}

void Empty(const InstalledCopy& copy, const fs::path& name) {
    copy.Own(name);
    WriteFileWhole(copy.path() / name, "");
}

void CutShort(const InstalledCopy& copy, const fs::path& name) {
    const std::string bytes = copy.Own(name);
    WriteFileWhole(copy.path() / name, bytes.substr(0, bytes.size() / 2));
}

/// The same size, with a stretch in the middle wiped, as a bad sector or a broken copy leaves it.
void Wipe(const InstalledCopy& copy, const fs::path& name) {
    std::string bytes = copy.Own(name);
    // Of 100 bytes this clears 25 up to 74. The size stays the same, so a comparison of sizes
    // alone cannot notice it.
    std::fill_n(bytes.begin() + std::ptrdiff_t(bytes.size() / 4), bytes.size() / 2, '\0');
    WriteFileWhole(copy.path() / name, bytes);
}

void Folder(const InstalledCopy& copy, const fs::path& name) {
    copy.Own(name);
    fs::create_directory(copy.path() / name);
}

// Opening a pipe for reading waits for a writer, so a check that opened the file before asking its
// kind would hang the test. ASSERT_EQ returns from this helper alone; the test goes on.
void Pipe(const InstalledCopy& copy, const fs::path& name) {
    copy.Own(name);
    ASSERT_EQ(mkfifo((copy.path() / name).c_str(), 0644), 0);
}

void Garbage(const InstalledCopy& copy, const fs::path& name) {
    copy.Own(name);
    WriteFileWhole(copy.path() / name, "sprite\n");
}

// Appends a line to a list that is otherwise intact. The line repeats the start of the list, up to
// 65 characters past the first space (70 characters if that space is at index 4), and ends in a
// path that climbs out of the folder.
void Outside(const InstalledCopy& copy, const fs::path& name) {
    const std::string list = copy.Own(name);
    WriteFileWhole(copy.path() / name, list + list.substr(0, list.find(' ') + 66) + "../x\n");
}

// The path, one space and the problem must stand together in the message. A problem may be cut off
// early: "has" matches whatever size comes after it.
auto RefusalNaming(const fs::path& file, const std::string& problem) {
    return ThrowsMessage<InstallationError>(
        AllOf(HasSubstr(file.string() + " " + problem), HasSubstr("Reinstall the game")));
}

TEST(InstallationTest, AShippedFileThatIsNotThereWholeIsNamedWithTheAdviceToReinstall) {
    // An undamaged copy has to pass first. This shows that links count as plain files and that the
    // refusals below come from the damage.
    EXPECT_NO_THROW(CheckInstallation(InstalledCopy().path()));
    struct Case {
        const char* file;
        Damage damage;
        std::string problem;
    };
    for (const Case& each : {
             // Files cut short give just "has", since half their size changes with the assets,
             // while an emptied file has 0 bytes whatever was shipped.
             Case{"atlases/ui.atlas", Remove, "is missing"},
             Case{"atlases/ui.atlas", Empty, "has 0 bytes, where the game shipped"},
             Case{"atlases/ui.atlas", Folder, "is a folder, not a plain file"},
             Case{"atlases/ui.atlas", Wipe, "is not the file that the game shipped"},
             Case{"atlases/game.atlas", Remove, "is missing"},
             Case{"atlases/kitchen.atlas", Pipe, "is a named pipe, not a plain file"},
             Case{"atlases/ui_1.png", Remove, "is missing"},
             Case{"atlases/title_0.png", CutShort, "has"},
             Case{"languages.tsv", CutShort, "has"},
             Case{"fonts/latin.ttf", Empty, "has 0 bytes"},
             Case{"fonts/japanese.ttf", Pipe, "is a named pipe"},
             Case{"sounds/catalog.txt", Garbage, "has 7 bytes, where the game shipped"},
             Case{"sounds/BGM_play.wav", Remove, "is missing"},
             Case{"settings.json", Folder, "is a folder"},
             Case{"settings.json", Wipe, "is not the file that the game shipped"},
             Case{"icon.png", CutShort, "has"},
             Case{"shipped.txt", Remove, "is missing"},
             Case{"shipped.txt", Pipe, "is a named pipe, not a plain file"},
             Case{"shipped.txt", Garbage, "makes no sense at line 1"},
             Case{"shipped.txt", Outside, "makes no sense at line"},
         }) {
        // Each case gets a new copy, so that one damage cannot be reported in place of the next.
        const InstalledCopy copy;
        each.damage(copy, each.file);
        EXPECT_THAT([&] { CheckInstallation(copy.path()); },
                    RefusalNaming(copy.path() / each.file, each.problem))
            << each.file << " " << each.problem;
    }
}

/// The built assets' copy as the host's asset folder.
class CopyHost : public HeadlessHost {
public:
    CopyHost(const fs::path& dataFolder, fs::path assetFolder)
        : HeadlessHost(dataFolder), assetFolder_(std::move(assetFolder)) {}

    const fs::path& assetFolder() const override { return assetFolder_; }

private:
    fs::path assetFolder_;
};

TEST(InstallationTest, AShippedFileFoundDamagedAsItIsFirstReadEndsTheFrameAsADamagedInstallation) {
    // The real mixer, writing what would be heard to a file, checks what it is given.
    const TempFolder heard;
    // SDL reads these variables when it opens its sound output, so they are set before the last
    // case makes a device. They stay set for the rest of the process.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (heard.path() / "heard.raw").c_str(), 1);
    struct Case {
        const char* file;
        /// What first reads it, beside what every engine reads as it begins.
        std::function<void(Host&)> read;
    };
    for (const Case& each : {
             Case{"fonts/latin.ttf", [](Host&) { Fonts::Latin().FaceFor(U'A'); }},
             Case{"fonts/japanese.ttf", [](Host&) { Fonts::Japanese().FaceFor(U'\u3042'); }},
             Case{"atlases/ui_0.png", [](Host&) { Atlas::Get("ui").ReadPages(1); }},
             Case{"languages.tsv", [](Host&) { Localization::Has("any"); }},
             Case{"sounds/catalog.txt", [](Host&) {}},
             Case{"sounds/BGM_title.wav",
                  [](Host& host) {
                      // The device is a temporary, gone at the end of this statement, yet the
                      // frame run later must still throw. What the mixer found has to be kept
                      // outside the device.
                      ModuleAudioDevice(Environment::ModuleFolder() / "audio.so")
                          .Play(0, host.assetFolder() / "sounds/BGM_title.wav", 1);
                  }},
         }) {
        const InstalledCopy copy;
        Wipe(copy, each.file);
        // The check at the start lets these wiped files pass, unlike the wiped ui.atlas and
        // settings.json above; the damage comes out when they are read.
        EXPECT_NO_THROW(CheckInstallation(copy.path())) << each.file;
        LogRecorder log;
        const TempFolder data;
        CopyHost host(data.path(), copy.path());
        Engine engine(host);
        each.read(host);
        EXPECT_THAT([&] { engine.RunFrame(1.0 / 60); },
                    RefusalNaming(copy.path() / each.file, "is not the file that the game shipped"))
            << each.file;
        EXPECT_THAT(log.TakeErrors(), testing::Contains(HasSubstr(each.file)));
    }
}

TEST(InstallationTest, AFileOutsideTheListIsOnlyLoggedAndAPipeIsNeverWaitedFor) {
    const InstalledCopy copy;
    WriteFileWhole(copy.path() / "atlases/extra.atlas", "sprite\n");
    ASSERT_EQ(mkfifo((copy.path() / "atlases/piped.atlas").c_str(), 0644), 0);
    LogRecorder log;
    const TempFolder data;
    CopyHost host(data.path(), copy.path());
    Engine engine(host);
    // An atlas that cannot be used comes back empty instead of throwing. The pipe has no writer,
    // so waiting for its contents would hang here.
    EXPECT_TRUE(Atlas::Get("extra").sprites().empty());
    EXPECT_TRUE(Atlas::Get("piped").sprites().empty());
    EXPECT_NO_THROW(engine.RunFrame(1.0 / 60));
    // ElementsAre wants exactly these two errors, in the order of the Get calls, so neither atlas
    // may be reported twice.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(HasSubstr("extra.atlas cannot be used"),
                                                       HasSubstr("piped.atlas cannot be read")));
}

}  // namespace
}  // namespace Tarvo

/*
 * Checks how command lines become HeadlessOptions, and how locale names and the build's id are
 * read. A good line gives options, --version gives none, and a bad one throws a UsageError that
 * names the option.
 */
#include "platform/program/options.h"

#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/headless/headless_device.h"
#include "platform/system/environment.h"

namespace Tarvo {
namespace {

// Puts a program name in front, because the parser takes argc and argv as main does, where the
// first word is not an option.
std::optional<HeadlessOptions> Parse(std::vector<const char*> words) {
    words.insert(words.begin(), "program");
    return ParseHeadlessOptions(int(words.size()), words.data());
}

TEST(OptionsTest, EveryOptionIsRead) {
    // Covers both "--key value" and "--key=value". The seed 010 is read as decimal 10, not as
    // octal 8.
    const auto options =
        Parse({"--data-dir", "a b", "--settings=/dev/null", "--seed", "010", "--size", "300x400",
               "--locale", "ja_JP", "--now", "86400", "--offline"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->dataFolder, "a b");
    EXPECT_EQ(options->settingsFile, "/dev/null");
    EXPECT_EQ(options->seed, 10U);
    EXPECT_EQ(options->size, Vec2i(300, 400));
    EXPECT_EQ(options->locale, "ja_JP");
    EXPECT_EQ(options->now, 86400);
    EXPECT_TRUE(options->offline);
    EXPECT_FALSE(Parse({"--version"}));
}

TEST(OptionsTest, ABadOptionIsNamed) {
    // 18446744073709551616 is 2 to the power of 64, one more than 64 bits can hold, and 0x9 has no
    // width. The message must name the first word, so a bad value is reported under its option.
    const std::vector<std::vector<const char*>> cases = {
        {"--colour"},
        {"--settings", "/"},
        {"--settings", "/no/such.json"},
        {"stray"},
        {"--seed"},
        {"--seed", "-1"},
        {"--seed", "1x"},
        {"--seed", "18446744073709551616"},
        {"--size", "540"},
        {"--size", "0x9"},
        {"--size", "99999x99999"},
        {"--data-dir", ""},
        {"--now", "99999999999"},
    };
    for (const auto& words : cases) {
        EXPECT_THAT([&] { Parse(words); },
                    testing::ThrowsMessage<UsageError>(testing::HasSubstr(words[0])));
    }
}

TEST(OptionsTest, TheDataFolderFollowsTheEnvironment) {
    setenv("HOME", "/home/cook", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(Parse({})->dataFolder, "/data/tarvo-kitchen");
    // A relative XDG_DATA_HOME is passed over, and the folder falls back to the one under HOME.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(Parse({})->dataFolder, "/home/cook/.local/share/tarvo-kitchen");
}

TEST(EnvironmentTest, LocaleNamesAreTakenApart) {
    // A language whose locale the system does not hold is named by its code.
    const std::array<const char*, 4> cases[] = {{"de_AT.UTF-8@euro", "de", "AT", nullptr},
                                                {"xx_YY.UTF-8", "xx", "YY", "xx"},
                                                {"ja", "ja", "", nullptr},
                                                {"C.UTF-8", "en", "", "English"},
                                                {"", "en", "", "English"}};
    for (const auto& [name, language, country, languageName] : cases) {
        const DeviceLocale locale = Environment::ParseLocale(name);
        EXPECT_THAT(locale, testing::FieldsAre(language, country, testing::_)) << name;
        // Null marks a name that depends on the locales the system holds, so it is not compared.
        if (languageName) {
            EXPECT_EQ(locale.languageName, languageName) << name;
        }
    }
}

TEST(EnvironmentTest, TheBuildIdTellsBuildsOfOneVersionApart) {
    const HeadlessDevice device;
    EXPECT_THAT(device.facts().buildId, testing::MatchesRegex("[0-9a-f]{40}"));
}

}  // namespace
}  // namespace Tarvo

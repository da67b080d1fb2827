/*
 * Checks how texts are looked up, formatted and shown in the chosen language. The fixture supplies
 * a small table in memory and the fonts for each language; the tests then ask LocalizationPack
 * directly or read widgets back. A choice made through LanguageSettings reaches Localization and
 * the live widgets, and the log shows which faults were reported.
 */
#include "engine/widgets/localization.h"

#include "core/resources/streaming_asset_util.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label_widget.h"
#include "engine/widgets/sprite_widget.h"
#include "engine/widgets/text_input.h"
#include "support/widget_test.h"
#include "ui/localization/language_selector.h"
#include "ui/localization/language_settings.h"
#include "ui/localization/localization_pack.h"
#include "ui/localization/ui_localized_text.h"

namespace Tarvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class LocalizationTest : public WidgetTest {
protected:
    LocalizationTest() {
        // Tests rely on the gaps in this table: @gift has English only, @logo has an empty
        // Japanese cell, and fi, listed in the settings below, has no column. The parser also has
        // to cope with a tab in a comment, mixed line endings and an empty line, and to turn the
        // backslash and n in @gift into a line break.
        Localization::SetLoader([] {
            return "# comment\twith a tab\n"
                   "key\ten\tde\tja\r\n"
                   "\n"
                   "@play\tPlay\tSpielen\t遊ぶ\r\n"
                   "@coins\t{0} coins\t{0} Münzen\t{0}枚\n"
                   "@gift\t{0}: {1}\\nEnjoy\n"
                   "@logo\tlogo_en\tlogo_de\t\n";
        });
        for (const char* code : {"en", "de", "ja", "fi"}) {
            const char* font = code == std::string("ja") ? "fonts/japanese" : "fonts/latin";
            LanguageSettings::instance().settings.push_back({code, font, font, font});
        }
    }

    template <class T>
    T& AddLocalized(
        const std::string& key, const std::function<void(T&)>& fill = [](T&) {}) {
        // The fill step runs first, so a label already has its own text when the localizing
        // component is added.
        const Template recipe("text", [&](SceneObject& object) {
            fill(object.Add<T>());
            object.Add<UILocalizedText>().key = key;
        });
        return *recipe.Instantiate(&root).template Get<T>();
    }
};

TEST_F(LocalizationTest, ResolvesKeysFormatsAndLines) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"plain {0}", "plain {0}"},
        {"@play", "Play"},
        {"@gift|@play|3", "Play: 3\nEnjoy"},
        {"@play|||@coins|7", "Play\n7 coins"},
        {"|||", "\n"},
        {"[{0}][{1}]||word", "[][word]"},
        {"{7}|1|2|3|4|5|6|7|8", "8"},
        {"@coins|1|2|3|4|5|6|7|8|9", "{0} coins"},
    };
    // One bar separates arguments, which may be keys themselves, and three bars separate lines;
    // two bars thus leave an empty argument, as in [][word]. Up to eight arguments are filled in,
    // {7} being the last, and with nine the text keeps its braces.
    for (const auto& [text, shown] : cases) EXPECT_EQ(LocalizationPack::Get(text), shown) << text;
}

TEST_F(LocalizationTest, FaultyTextsAreReportedAndStillShown) {
    EXPECT_EQ(LocalizationPack::Get("@gift|one"), "{0}: {1}\nEnjoy");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("@gift|one")));

    EXPECT_EQ(LocalizationPack::Get("@nothing"), "@nothing");
    // The second request for the same missing key must not add a second warning.
    LocalizationPack::Get("@nothing");
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("@nothing")));

    // Japanese lacks both texts asked for below, one as an empty cell and one as a missing column,
    // and falls back on English.
    Localization::SetLanguage("ja");
    EXPECT_EQ(LocalizationPack::Get("@logo"), "logo_en");
    EXPECT_EQ(LocalizationPack::Get("@gift|a|b"), "a: b\nEnjoy");
}

TEST_F(LocalizationTest, APackFileReplacesTheTable) {
    EXPECT_FALSE(LocalizationPack::SetLoadFunction());
    LocalizationPack::instance().languagePackFilepath = "pack.tsv";
    // The file does not exist yet. The earlier table is dropped all the same, so the key itself is
    // shown.
    LocalizationPack::ReloadData();
    EXPECT_EQ(LocalizationPack::Get("@play"), "@play");
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));

    StreamingAssetUtil::WriteText("pack.tsv", "key\ten\n@play\tGo\n");
    LocalizationPack::ReloadData();
    EXPECT_EQ(LocalizationPack::Get("@play"), "Go");
}

TEST_F(LocalizationTest, TheDeviceLanguageIsStoredUntilThePlayerChooses) {
    LanguageSettings::Init();
    EXPECT_THAT(LanguageSettings::GetLanguageCode(), testing::StartsWith("en"));

    auto& selector = root.AddChild("japanese").Add<LanguageSelector>();
    selector.btn = selector.object().Add<Button>();
    selector.language = "ja";
    selector.Init(LanguageSettings::SetLanguageCode);
    selector.btn->OnClick();
    EXPECT_EQ(Fonts::Header().script(), Font::Script::Japanese);

    // Apply changes the language in use but not the stored choice, so the Init after it brings
    // back the Japanese picked with the button.
    LanguageSettings::Apply("not listed");
    EXPECT_EQ(Fonts::Header().script(), Font::Script::Latin);
    LanguageSettings::Init();
    EXPECT_EQ(LocalizationPack::Get("@play"), "遊ぶ");

    LanguageSettings::SetLanguageCode("fi");
    EXPECT_EQ(Localization::language(), "en") << "the table lacks it";
}

TEST_F(LocalizationTest, WidgetsFollowTheLanguageEvenWhileHidden) {
    RegisterAtlas({"logo_en", "logo_de"});
    auto& byOwnText = AddLocalized<LabelWidget>("", [](auto& label) { label.SetText("play"); });
    auto& counted = AddLocalized<LabelWidget>("@coins");
    auto& sprite =
        AddLocalized<SpriteWidget>("logo", [](auto& logo) { logo.SetSprite("test", ""); });
    auto& hint = AddLocalized<LabelWidget>(
        "@play", [](LabelWidget& label) { label.object().Add<TextInput>().label = label; });
    // Gone before the language changes, so the change must not reach for this label.
    AddLocalized<LabelWidget>("@play").object().DestroyNow();
    // Supplies the value for {0}, which has to outlast the language change and the hiding of the
    // label.
    counted.object().Get<UILocalizedText>()->SetText("5");
    hint.object().Get<TextInput>()->SetValue("typed");
    EXPECT_EQ(byOwnText.text(), "Play");
    EXPECT_EQ(counted.text(), "5 coins");

    counted.object().SetActive(false);
    LanguageSettings::SetLanguageCode("de");
    EXPECT_EQ(byOwnText.text(), "Spielen");
    EXPECT_EQ(counted.text(), "5 Münzen");
    EXPECT_EQ(sprite.spriteName(), "logo_de");
    EXPECT_EQ(sprite.size, Vec2(20, 10));
    // What was typed stays; only the input's default text is translated.
    EXPECT_EQ(hint.text(), "typed");
    EXPECT_EQ(hint.object().Get<TextInput>()->defaultText(), "Spielen");
}

}  // namespace
}  // namespace Tarvo

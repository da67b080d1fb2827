/*
 * Turns the state of the running game screen into text, one name and value for each entry. The
 * same walk through the fields serves a description spread over several lines and a one-line
 * report handed to the diagnostics service, so an entry added to it shows up in both unless the
 * report flag shuts it out.
 */
#include <fmt/format.h>

#include "board/model/game_model.h"
#include "board/screen/panel_game.h"
#include "core/text/number_text.h"
#include "services/diagnostics/debug_control.h"
#include "storage/game/game_data.h"
#include "ui/feedback/vibration_control.h"

namespace Tarvo {

std::string PanelGame::GetPanelDescription() const {
    return model_ ? Describe(false) : "";
}

void PanelGame::OnClick_Report() {
    VibrationControl::Vibrate(VibrationStyle::HEAVY);
    SaveGameStatus();
    if (const auto debug = DebugControl::instance()) debug->Report(Describe(true), true);
}

/// A report is one line; a description has a line for each entry, in groups.
std::string PanelGame::Describe(bool asReport) const {
    std::string text;
    // The separator follows the entry, so the text also ends with one. A goal of 11 gives "goal:11
    // / " in a report and "goal:11" with a line break in a description.
    const auto add = [&](std::string_view name, const auto& value) {
        text += fmt::format("{}:{}{}", name, value, asReport ? " / " : "\n");
    };
    const auto addGroup = [&](std::string_view name, const auto& value) {
        if (!asReport) text += '\n';
        add(name, value);
    };
    const auto mark = [](bool flag) { return flag ? 'O' : 'X'; };

    add("isReady", isReady_ ? "True" : "False");
    add("topPanel=game", mark(isTopPanel()));
    addGroup("waitNextStage", mark(waitNextStage_));
    addGroup("stage", stage_);
    add("goal", goal_);
    add("unitLevelMin", unitLevels_.min);
    add("unitLevelMax", unitLevels_.max);
    add("unitLevelOffset", unitLevelOffset());
    add("levelMax", levelMax_);
    addGroup("isDead", mark(isDead_));
    addGroup("elapsed", NumberText(elapsed_, "0.00"));
    add("idleElapsed", NumberText(idleElapsed_, "0.00"));
    addGroup("mergeCount", GameData::instance().GetMergeCount());
    addGroup("CanInteraction()", mark(CanInteraction()));
    add("touchCanceled", mark(touch_.canceled));
    // This reads through the model pointer. GetPanelDescription has checked it, but a report is
    // made without that check and so has to skip the entry.
    if (!asReport) addGroup("isItemMode", mark(model_->isItemMode));
    addGroup("gameData", GameData::GetGameData());
    return text;
}

}  // namespace Tarvo

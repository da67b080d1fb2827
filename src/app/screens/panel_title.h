/*
 * Declares a panel whose start hooks the buttons to private handlers, most of which report the
 * action and push one panel through `OpenMenu`.
 */
#pragma once

#include "services/analytics/analytic_vocabulary.h"
#include "ui/navigation/panel_base.h"

namespace Tarvo {

/// The title screen: the way into play and into the menus.
class PanelTitle : public PanelBase {
public:
    // Must be set, as must the option, chef and book buttons: `OnStart` hooks them without a
    // check.
    Ref<Button> btnPlay;
    Ref<Button> btnOption;
    /// May be absent.
    Ref<Button> btnLeaderboard;
    Ref<Button> btnChef;
    Ref<Button> btnBook;

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    void CheckSocial();
    // True once disposal is due or the navigator is gone.
    bool IsLeaving() const;
    void OnSocial_LoginBefore();
    void OnSocial_LoginFinished(bool success);
    void OnSocial_Completed(bool success);
    void OpenMenu(const char* action, const char* panelType);

    void OnClick_Play();
    void OnClick_Option() { OpenMenu(AnalyticHelper::TitleActions::option, PanelType::OPTION); }
    void OnClick_Leaderboard();
    void OnClick_Chef() { OpenMenu(AnalyticHelper::TitleActions::shop, PanelType::SHOP); }
    void OnClick_Book() { OpenMenu(AnalyticHelper::TitleActions::book, PanelType::BOOK); }
};

}  // namespace Tarvo

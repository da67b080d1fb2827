/*
 * Keeps the scene's panels as a stack, the last element of the vector being the top. A push
 * creates the panel from its template, applies the new top's config to the panels below, then
 * appends it and hands it its depth and blocker. Pops go through one removal step and, if the top
 * changed, reapply the config of the panel now uppermost. The stack, the depth counter and the
 * name of the top panel have to move together, so new ways to add or remove panels should use the
 * same steps.
 */
#include "ui/navigation/ui_navigation_controller.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/widgets/widget_panel.h"
#include "ui/navigation/navigation_tables.h"

namespace Tarvo {

using Panel = UINavigationController::Panel;

void UINavigationController::OnCreated() {
    instance_ = this;
    // With `useManualAwake` the stack stays empty until `ManualAwake` runs, but the toast layer is
    // built either way.
    if (!useManualAwake) SetInitialPanel();
    BuildToastLayer();
}

void UINavigationController::SetInitialPanel() {
    if (isDynamicRoot) {
        PushPanel(rootPanelType);
    } else {
        SetStaticRootPanel();
    }
    isInitialized_ = true;
}

void UINavigationController::SetStaticRootPanel() {
    const auto candidates = object().GetAllInBranch<UIPanelController>();
    rootPanel_ = candidates.empty() ? nullptr : candidates.front();
    AssertRootPanel();
    // The root already exists in the scene, so it is registered by hand. It gets depth 50 + 5 =
    // 55, below the first dynamic panel at 155, and leaves the dynamic counter alone.
    topPanelType_ = PanelType::STATIC;
    panels_.push_back(rootPanel_);
    RecordPanelEvent(true, "$" + rootPanel_->name());
    rootPanel_->OnPanelPushed(PanelType::STATIC, *this, STATIC_PANEL_DEPTH_2D + STEP_PANEL_DEPTH_2D,
                              TopZ(), std::nullopt);
    rootPanel_->OnBecameTopPanel();
    if (autoPushPanel_ == PanelType::UNKNOWN) return;
    ToggleLoadingPanel(true);
    // The overlay covers the root until it has started; only then is the arrival panel pushed.
    rootPanel_->onStart.AddOnce({this, &UINavigationController::PushArrivalPanel});
}

void UINavigationController::PushArrivalPanel() {
    // The exchange clears the name first, so one request pushes one panel.
    PushPanel(std::exchange(autoPushPanel_, PanelType::UNKNOWN));
    ToggleLoadingPanel(false);
}

void UINavigationController::AssertRootPanel() const {
    if (!rootPanel_) throw std::logic_error("No root panel found.");
}

Panel UINavigationController::PushPanel(const std::string& type, Backdrop backdropType) {
    // The lookup comes before any change of state, so an unknown name leaves the stack, the
    // counter and the history as they were.
    const Template source = PanelTemplates::instance().Find(type);
    if (!source) {
        Log::Error("[TARVO::UINavigationController] PushPanel:: no panel is named '{}'", type);
        return {};
    }
    topPanelType_ = type;
    const Panel panel = source.Instantiate(&object()).Get<UIPanelController>();
    if (!rootPanel_) rootPanel_ = panel;
    // The new panel is not in the stack yet, so this reaches just the older ones. The next line
    // gives the panel its own config, which it recognises by address, so the config must be passed
    // by reference and not copied.
    ApplyTopPanelConfigToPanels(panel->config);
    panel->ApplyTopPanelConfig(panel->config);

    // The counter is raised before use: the first push gets 155, the second 160. The z comes from
    // the stack's size after the append, so a second panel lies at 2 * -600 = -1200.
    dynamicDepth_ += STEP_PANEL_DEPTH_2D;
    panels_.push_back(panel);
    RecordPanelEvent(true, type);
    panel->OnPanelPushed(type, *this, dynamicDepth_, TopZ(), backdropType);
    panel->OnBecameTopPanel();
    return panel;
}

Panel UINavigationController::PushPanel(const std::string& type,
                                        const Callback<UIPanelController&>& onPushed,
                                        Backdrop backdropType) {
    const Panel panel = PushPanel(type, backdropType);
    if (panel) onPushed(*panel);
    return panel;
}

Panel UINavigationController::PopPanel() {
    AssertRootPanel();
    return PopPanel(*topPanel());
}

Panel UINavigationController::PopPanel(UIPanelController& panel) {
    AssertRootPanel();
    const auto found = std::ranges::find(panels_, Panel(panel));
    if (found == panels_.end()) return {};
    // Compared before the removal, because the erase invalidates `found` and changes the top.
    const bool wasTop = *found == topPanel();
    Remove(static_cast<std::size_t>(found - panels_.begin()));
    // A panel taken from below the top leaves the counter, so the next push still lands above
    // the top.
    if (!wasTop) return panel;
    dynamicDepth_ -= STEP_PANEL_DEPTH_2D;
    ShowNewTop();
    return panel;
}

// The named panel itself stays. With A, B, C from the bottom, popping to A returns C, B. If no
// panel has that name, the stack is emptied and the last top name remains.
std::vector<Panel> UINavigationController::PopToPanel(const std::string& type) {
    std::vector<Panel> removed;
    while (!panels_.empty() && topPanel()->GetPanelType() != type) {
        removed.push_back(Remove(panels_.size() - 1));
        dynamicDepth_ -= STEP_PANEL_DEPTH_2D;
    }
    ShowNewTop();
    return removed;
}

std::vector<Panel> UINavigationController::PopToRootPanel() {
    std::vector<Panel> removed;
    while (panels_.size() > 1) removed.push_back(Remove(panels_.size() - 1));
    // A reset rather than a step per panel also drops the gaps left by panels taken from below the
    // top.
    dynamicDepth_ = DYNAMIC_PANEL_DEPTH_2D;
    ShowNewTop();
    return removed;
}

Panel UINavigationController::Remove(std::size_t index) {
    // This reference keeps the panel reachable once its slot is erased. The erase comes before the
    // hook, so `OnPanelRemoved` sees a stack without the panel.
    const Panel panel = panels_[index];
    panels_.erase(panels_.begin() + static_cast<std::ptrdiff_t>(index));
    RecordPanelEvent(false, panel->GetPanelType());
    panel->OnPanelRemoved();
    return panel;
}

void UINavigationController::ShowNewTop() {
    const Panel top = topPanel();
    if (!top) return;
    topPanelType_ = top->GetPanelType();
    ApplyTopPanelConfigToPanels(top->config);
    top->OnBecameTopPanel();
}

void UINavigationController::ApplyTopPanelConfigToPanels(
    const UIPanelControllerConfig& topPanelConfig) {
    // A copy, because a hook may push or pop.
    for (const Panel& panel : std::vector(panels_.rbegin(), panels_.rend())) {
        Guarded([&] { panel->ApplyTopPanelConfig(topPanelConfig); });
    }
}

Panel UINavigationController::GetPanel(const std::string& type, bool reverse) const {
    Panel match;
    for (const Panel& panel : panels_) {
        // The scan runs upwards: normally a later match overwrites an earlier one, while `reverse`
        // keeps the first.
        if (panel->GetPanelType() == type && !(reverse && match)) match = panel;
    }
    return match;
}

bool UINavigationController::hasOpenedPanel() const {
    return std::ranges::any_of(
        panels_, [](const Panel& panel) { return panel->GetPanelType() != PanelType::STATIC; });
}

bool UINavigationController::IsTopPanel(const UIPanelController& panel) const {
    return !loadingPanel && topPanel().get() == &panel;
}

void UINavigationController::ToggleBlockerPanel(bool isOn) {
    // Without a blocker the flag stays false, so `GoBack` is not held up by it.
    if (!blockerPanel) return;
    isOpenedBlocker_ = isOn;
    blockerPanel->object().SetActive(isOn);
    RecordPanelEvent(isOn, "CommonBlocker");
}

Ref<SceneObject> UINavigationController::GetBlockerPanel() const {
    return blockerPanel ? &blockerPanel->object() : nullptr;
}

void UINavigationController::RecordPanelEvent(bool isOn, const std::string& name) {
    // Pushing "Shop" adds "+Shop" to the panel history and "PNL:+Shop" to the navigation history,
    // which also holds the scene entries.
    const std::string event = (isOn ? "+" : "-") + name;
    navigationHistory_.Add("PNL:" + event);
    panelHistory_.Add(event);
}

}  // namespace Tarvo

/*
 * Signs the player in to the platform's game service and sends it scores and achievement progress,
 * keeping the outcome of the last attempt in encrypted prefs. Check decides whether a sign-in is
 * due and passes on to Login, which starts a timer and asks the platform; OnAuthenticate ends the
 * attempt for both and tells the handlers and the caller. The member isLoggedIn_ gates the reports
 * and picks the source of the player's id and name. Handlers have to be registered before Login
 * and are dropped when an attempt ends.
 */
#include "services/social/social_control.h"

#include "core/device/engine_util.h"
#include "engine/host/host.h"
#include "storage/prefs/convert_util.h"
#include "storage/prefs/encrypted_prefs.h"
#include "ui/navigation/navigation_tables.h"
#include "ui/navigation/ui_navigation_controller.h"

namespace Tarvo {
namespace {

GameService& Platform() {
    return Host::current().gameService();
}

std::string CurrentSceneName() {
    const SceneInfo* scene = UINavigationController::scene();
    return scene ? scene->name : "";
}

/// A report that throws is logged and answered with false.
template <class Report>
void TryReport(const Callback<bool>& callback, Report report) {
    try {
        report();
    } catch (const std::exception&) {
        Log::Exception(std::current_exception());
        callback(false);
    }
}

}  // namespace

// Stays true until Check has stored its 1.
bool SocialControl::isFirstAccess() {
    return EncryptedPrefs::GetInt(SOCIAL_ACCESSED) != 1;
}

bool SocialControl::isLogInSuccessed() {
    return EncryptedPrefs::GetInt(SOCIAL_LOGGED_IN) == 1;
}

// OnAuthenticate raises this counter by one per finished attempt and stops at 2, so this holds
// from the end of the first attempt, failed or not, to the end of the second.
bool SocialControl::isFirstLogin() {
    return EncryptedPrefs::GetInt(SOCIAL_FIRST_LOGIN) == 1;
}

std::string SocialControl::userId() const {
    return canUse() ? Platform().localPlayer().id : EngineUtil::GetAdvertisingIdentifier();
}

std::string SocialControl::userName() const {
    const std::string name = canUse() ? Platform().localPlayer().name : "";
    return name.empty() && userId().size() >= 4 ? ConvertUtil::CreateNick(userId()) : name;
}

void SocialControl::RegistLoginHandle(Action onStartLogin, Callback<bool> onFinishLogin) {
    sceneName_ = CurrentSceneName();
    onStartLogin_ = std::move(onStartLogin);
    onFinishLogin_ = std::move(onFinishLogin);
}

void SocialControl::ClearLoginHandle() {
    RegistLoginHandle({}, {});
}

bool SocialControl::AreHandlersInScope() const {
    return sceneName_ == CurrentSceneName();
}

// A first access signs in whatever the stored outcome. Later, an attempt is made if that outcome
// is 1 or `forceRetry` is set; otherwise the handlers are dropped, so that they don't fire at some
// later sign-in, and the present state is the answer.
void SocialControl::Check(Callback<bool> callback, bool forceRetry) {
    if (isFirstAccess()) {
        EncryptedPrefs::SetInt(SOCIAL_ACCESSED, 1);
    } else if (!isLogInSuccessed() && !forceRetry) {
        ClearLoginHandle();
        return callback(isLoggedIn_);
    }
    Login(std::move(callback));
}

void SocialControl::Login(Callback<bool> callback, bool ignoreTimeout) {
    if (isLoggedIn_) {
        ClearLoginHandle();
        return callback(true);
    }
    // A timer left from an earlier attempt could otherwise end this one too early.
    checkTimeout_.Stop();
    if (!ignoreTimeout) {
        checkTimeout_ =
            TaskUtil::DelayCall(LOGIN_TIMEOUT, {this, [this] { OnAuthenticate(false); }}, true);
    }
    if (AreHandlersInScope()) onStartLogin_();
    const auto authenticate =
        [this, callback = std::move(callback)](const std::string& /*advertisingId*/) {
            onLoginCallback_ = callback;
            Platform().Authenticate({this, &SocialControl::OnAuthenticate});
        };
    EngineUtil::RequestAdvertisingIdentifier({this, authenticate});
}

// The time-out and the platform may both end one attempt; only the first finds the callbacks.
void SocialControl::OnAuthenticate(bool success) {
    checkTimeout_.Stop();
    // The state comes from the platform, not from `success`: if the time-out fires when the
    // platform already has the player signed in, 1 is stored although the callers hear false.
    UpdateLoginState();
    EncryptedPrefs::SetInt(SOCIAL_LOGGED_IN, isLoggedIn_ ? 1 : 0);
    const int attempts = EncryptedPrefs::GetInt(SOCIAL_FIRST_LOGIN);
    if (attempts <= 1) EncryptedPrefs::SetInt(SOCIAL_FIRST_LOGIN, attempts + 1);

    if (AreHandlersInScope()) onFinishLogin_(success && isLoggedIn_);
    // Cleared before the callback runs, since that may register handlers for an attempt of its
    // own.
    ClearLoginHandle();
    onLoginCallback_.CallOnce(success && isLoggedIn_);
}

void SocialControl::Logout(const Callback<bool>& callback) {
    EncryptedPrefs::SetInt(SOCIAL_LOGGED_IN, 0);
    isLoggedIn_ = false;
    callback(true);
}

void SocialControl::UpdateLoginState() {
    isLoggedIn_ = Platform().isSignedIn();
}

void SocialControl::SetScore(const std::string& id, int score, Callback<bool> callback) {
    if (!canUse() || id.empty()) return callback(false);
    TryReport(callback, [&] { Platform().ReportScore(id, score, callback); });
}

void SocialControl::SetAchievement(const std::string& id, float current,
                                   const Callback<bool>& callback) {
    if (!canUse() || id.empty()) return callback(false);
    const auto known = syncedAchievements_.find(id);
    // With 40 stored, a report of 30 or 40 is answered with true and not sent, while 50 goes out.
    if (known != syncedAchievements_.end() &&
        (known->second.completed || known->second.progress >= current)) {
        return callback(true);
    }
    const auto onAnswer = [this, id, current, callback](bool success) {
        // Stored on success only, so progress that failed to arrive can be sent again.
        if (success) syncedAchievements_[id] = {current, current == 100};
        callback(success);
    };
    TryReport(callback, [&] { Platform().ReportProgress(id, current, {this, onAnswer}); });
}

void SocialControl::LoadAchievements() {
    const auto onAnswer = [this](const std::vector<AchievementState>& states) {
        syncedAchievements_.clear();
        for (const auto& state : states)
            syncedAchievements_[state.id] = {state.percent, state.completed};
    };
    Guarded([&] { Platform().LoadAchievements({this, onAnswer}); });
}

void SocialControl::ShowLeaderboard(Callback<bool> callback) {
    Show(GameService::Screen::Leaderboard, std::move(callback));
}

void SocialControl::ShowAchievements(Callback<bool> callback) {
    Show(GameService::Screen::Achievements, std::move(callback));
}

void SocialControl::Show(GameService::Screen screen, Callback<bool> callback) {
    if (canUse()) {
        Platform().show(screen);
        return callback(true);
    }
    // The screen opens before the callback hears of it, as in the branch above; a failed sign-in
    // opens nothing.
    Login([screen, callback = std::move(callback)](bool success) {
        if (success) Platform().show(screen);
        callback(success);
    });
}

}  // namespace Tarvo

/*
 * Restores the player's sound, music and vibration switches and carries each toggle to the
 * published data, the hooks and, for sound and music, the audio controller. Start-up tells only
 * the hooks; category volumes are first touched when sound or music is toggled.
 */
#include "engine/audio/audio_controller.h"
#include "storage/game/game_data.h"
#include "storage/hooks.h"

namespace Tarvo {
namespace {

// The volume is remembered before the first change and not read again. Once a category is off its
// volume reads 0, and remembering that would keep it silent: 0.8 goes to 0 and back to 0.8.
void SwitchCategory(std::string_view category, bool on, std::optional<float>& ownVolume) {
    AudioController& audio = AudioController::instance();
    if (!ownVolume) ownVolume = audio.CategoryVolume(category);
    audio.SetCategoryVolume(category, on ? *ownVolume : 0);
}

}  // namespace

void GameData::Init_Setting() {
    using enum SafeData::SyncMode;
    useSfx_.Init(true, "_USE_SFX", Normal);
    useBgm_.Init(true, "_USE_BGM", Normal);
    useVibrate_.Init(true, "_USE_VIBRATE", Normal);
    Publish(DataKey::SETTING_USE_SFX, useSfx_.Get());
    Publish(DataKey::SETTING_USE_BGM, useBgm_.Get());
    Publish(DataKey::SETTING_USE_VIBRATE, useVibrate_.Get());
    StorageHooks::setUseSFX(useSfx_.Get());
    StorageHooks::setUseBGM(useBgm_.Get());
    UpdateVibrate();
}

void GameData::ToggleSFX() {
    SetData(DataKey::SETTING_USE_SFX, useSfx_.Toggle());
    UpdateSound();
}

void GameData::ToggleBGM() {
    SetData(DataKey::SETTING_USE_BGM, useBgm_.Toggle());
    UpdateSound();
}

void GameData::ToggleVIBRATE() {
    SetData(DataKey::SETTING_USE_VIBRATE, useVibrate_.Toggle());
    UpdateVibrate();
}

// Applies both switches whichever was toggled, so the first call remembers both volumes.
void GameData::UpdateSound() {
    StorageHooks::setUseSFX(useSfx_.Get());
    StorageHooks::setUseBGM(useBgm_.Get());
    SwitchCategory("SFX", useSfx_.Get(), sfxVolume_);
    SwitchCategory("BGM", useBgm_.Get(), bgmVolume_);
}

void GameData::UpdateVibrate() {
    StorageHooks::setVibrationEnabled(useVibrate_.Get());
}

// Sets the state it is given rather than flipping it, so repeating a call with true leaves it on.
void GameData::ToggleNoAds(bool on) {
    SetData(DataKey::NO_ADS, noAds_.Reset(on));
    StorageHooks::setNoAdsPurchased(on);
}

}  // namespace Tarvo

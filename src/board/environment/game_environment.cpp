/*
 * Turns board positions into cells and keeps the combo count and the chest timer. UpdateCombo
 * reports a combo that is long enough and then clears it. Each UpdateChestTime call takes the
 * frame's time off a running timer, which ends in a chest or in a further wait.
 */
#include "board/environment/game_environment.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/numbers/math_util.h"
#include "engine/base/time.h"

namespace Tarvo {
namespace {

/// How near the border between two rows a unit counts as being in both.
constexpr float ROW_OVERLAP = 0.1f;

}  // namespace

int GameEnvironment::GetGridX(float x) const {
    // The remainder is itself rounded to a whole number, by default with ties to even. At cellSize
    // 1, 2.5 leaves 0.5, which becomes 0, so the cell is 2, while 2.6 gives 3. A negative
    // remainder is below the half, so -0.4 floors to -1.
    const bool roundsDown = cellSizeHalf() > std::nearbyint(std::fmod(x, cellSize));
    return static_cast<int>(roundsDown ? std::floor(x / cellSize) : std::ceil(x / cellSize));
}

int GameEnvironment::GetGridY(float y, bool forceCeil) const {
    // Rows count from the top while y grows upwards: with 7 rows and cellSize 1, y = 2.2 is row 4,
    // or row 3 with forceCeil.
    return gridRows - 1 - (forceCeil ? static_cast<int>(std::ceil(y / cellSize)) : GetGridX(y));
}

GameEnvironment::OverlapRows GameEnvironment::GetOverlapGridY(float realY, int gridY) const {
    OverlapRows overlap{};
    // With 7 rows and cellSize 1, a realY of 2.45 is probed at 2.35 and 2.55, which round to 2 and
    // 3 and give rows 4 and 3. Repeated rows are dropped.
    for (const int row : {GetGridY(std::nearbyint(realY - ROW_OVERLAP), false), gridY,
                          GetGridY(std::nearbyint(realY + ROW_OVERLAP), false)}) {
        if (std::ranges::count(overlap, row) == 0) overlap.rows[overlap.count++] = row;
    }
    return overlap;
}

bool GameEnvironment::CanSpawnLucky(int shootCount) const {
    return condLuckyProb > 0 && shootCount % condLuckyShootCount == 0 &&
           MathUtil::RandomBool(condLuckyProb);
}

void GameEnvironment::UpdateCombo() {
    // With comboMin 3, a combo of 3 reports level 1 and one of 5 reports level 3.
    if (comboCount_ >= comboMin) onCombo_.Dispatch(comboCount_ - comboMin + 1);
    ResetCombo();
}

int GameEnvironment::GetComboVFX() const {
    return std::min(std::max(comboCount_, 1), comboMin);
}

std::string GameEnvironment::GetComboSFX() const {
    return fmt::format("SFX_merge{:02}",
                       std::clamp(comboCount_, comboSfxRangeMin, comboSfxRangeMax));
}

void GameEnvironment::StartChestTime(bool forceRestart) {
    if (forceRestart || chestTime_ > 0) chestTime_ = chestDuration;
}

void GameEnvironment::UpdateChestTime() {
    if (chestTime_ <= 0) return;
    chestTime_ -= Time::delta();
    if (chestTime_ > 0) return;
    if (chestProb >= 1 || MathUtil::RandomBool(chestProb)) return onChest_.Dispatch();
    // Adding instead of assigning keeps the overshoot: -0.02 becomes 19.98. After a chest the
    // timer is left at or below 0, so only a forced StartChestTime sets it going again.
    chestTime_ += chestDurationNext;
}

}  // namespace Tarvo

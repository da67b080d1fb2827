#pragma once

#include "board/units/unit_base.h"

namespace Tarvo {

class SpriteRenderer;
class WorldLabel;

/// A numbered crate; it merges with its equals.
class UnitBlock : public UnitBase {
public:
    Ref<SpriteRenderer> sprFace;
    /// May be absent.
    Ref<SpriteRenderer> sprShadow;
    Ref<WorldLabel> lblLevel;

    UnitType type() const override { return UnitType::Block; }
    void IncrLevel(int amount, int limit) override { RaiseLevel(amount, limit); }
    void ResumeTween() override;

protected:
    void UpdateLevel() override;
};

class UnitBomb : public UnitBase {
public:
    UnitType type() const override { return UnitType::Bomb; }
};

class UnitLevelUp : public UnitBase {
public:
    UnitType type() const override { return UnitType::LevelUp; }
};

/// Base of the kinds that cannot be steered: they fall to their landing row in one step.
class UnitStraightFalling : public UnitBase {
public:
    void ResumeTween() override;

protected:
    float GetDropPosY() const override { return bottomY(); }
    void DropTo(float pos, bool isSpawn) override;
};

/// Worth two coins more than its level.
class UnitCoin : public UnitStraightFalling {
public:
    Ref<WorldLabel> lblLevel;

    UnitType type() const override { return UnitType::Coin; }
    void IncrLevel(int amount, int limit) override { RaiseLevel(amount, limit); }

protected:
    void UpdateLevel() override;
};

class UnitChest : public UnitStraightFalling {
public:
    UnitType type() const override { return UnitType::Chest; }
};

/// Raises the block that lands on it.
class UnitLevelUpTop : public UnitStraightFalling {
public:
    UnitType type() const override { return UnitType::LevelUpTop; }
};

}  // namespace Tarvo

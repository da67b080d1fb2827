#pragma once

namespace Tarvo {

/// A timer that its owner steps by hand, in seconds. It is silent until more than its delay has
/// passed; the step that passes the delay already counts in full towards what follows.
class TimerBase {
public:
    /// While either is set, steps are ignored.
    bool isOver = false;
    bool isPause = false;

    virtual ~TimerBase() = default;

    /// Whether the timer fires on this step.
    virtual bool Update(float deltaTime) = 0;
    /// Starts afresh with the same settings.
    virtual void Reset();

    void Kill() { isOver = true; }
    void Pause() { isPause = true; }
    void Resume() { isPause = false; }

    /// What is left of the delay.
    float remain() const;

protected:
    explicit TimerBase(float delay) : delay_(delay) {}

    /// Counts the step, and tells whether the timer is running and past its delay.
    bool StepDelay(float deltaTime);

private:
    float delay_;
    float delayTimer_ = 0;
};

/// Fires once.
class OnceTimer final : public TimerBase {
public:
    explicit OnceTimer(float delay) : TimerBase(delay) {}

    bool Update(float deltaTime) override;
};

/// Fires whenever more than `repeat` has passed; the excess is not carried over.
class RepeatTimer final : public TimerBase {
public:
    RepeatTimer(float delay, float repeat) : TimerBase(delay), repeat_(repeat) {}

    bool Update(float deltaTime) override;
    void Reset() override;

private:
    float repeat_;
    float repeatTimer_ = 0;
};

/// Fires on every step until more than `duration` has passed.
class DurationTimer final : public TimerBase {
public:
    DurationTimer(float delay, float duration) : TimerBase(delay), duration_(duration) {}

    bool Update(float deltaTime) override;
    void Reset() override;

private:
    float duration_;
    float durationTimer_ = 0;
};

/// Fires on every step.
class ForeverTimer final : public TimerBase {
public:
    explicit ForeverTimer(float delay) : TimerBase(delay) {}

    bool Update(float deltaTime) override { return StepDelay(deltaTime); }
};

}  // namespace Tarvo

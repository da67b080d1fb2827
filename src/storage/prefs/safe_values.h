#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "storage/prefs/safe_data.h"

namespace Tarvo {

/// A new offset for a masked number.
int DrawMaskOffset();

/// A whole number that never stands in memory as it is: each write adds a new random offset.
template <class T>
class Masked {
public:
    T Get() const { return fake_ - rnd_; }
    void Set(const T& value) {
        rnd_ = DrawMaskOffset();
        KeepOffset(value);
    }
    /// Writes a value under the offset that is there.
    void KeepOffset(const T& value) { fake_ = value + rnd_; }

private:
    int rnd_ = 0;
    T fake_ = 0;
};

/// What the safe values share: a value that is loaded from its key when the holder is made, the
/// given one being the default, and written through at each change. `Self` supplies `Hold`, which
/// keeps a value in memory.
template <class Self, class T>
class SafeValue {
public:
    void Init(const T& n, std::string key, SafeData::SyncMode syncMode) {
        slot_ = {std::move(key), syncMode};
        Reset(slot_.Load(n));
    }

    T Reset(const T& n) {
        static_cast<Self&>(*this).Hold(n);
        return slot_.Store(n);
    }

protected:
    SafeData::Slot slot_;
};

/// A masked int. Its sums wrap in 32 bits.
class SafeInt : public SafeValue<SafeInt, int> {
public:
    explicit SafeInt(int n = 0, std::string key = {}, SafeData::SyncMode syncMode = {}) {
        Init(n, std::move(key), syncMode);
    }
    SafeInt(std::string key, SafeData::SyncMode syncMode) : SafeInt(0, std::move(key), syncMode) {}

    int Get() const { return static_cast<int>(value_.Get()); }
    int Incr(int amount) { return Reset(static_cast<int>(value_.Get() + amount)); }

private:
    friend SafeValue;
    void Hold(int n) { value_.Set(n); }

    Masked<int64_t> value_;
};

/// A masked flag.
class SafeBool : public SafeValue<SafeBool, bool> {
public:
    explicit SafeBool(bool isTrue = false, std::string key = {}, SafeData::SyncMode syncMode = {}) {
        Init(isTrue, std::move(key), syncMode);
    }
    SafeBool(std::string key, SafeData::SyncMode syncMode)
        : SafeBool(false, std::move(key), syncMode) {}

    bool Get() const { return value_.Get() == 1; }
    bool Toggle() { return Reset(!Get()); }

private:
    friend SafeValue;
    void Hold(bool isTrue) { value_.Set(isTrue ? 1 : 0); }

    Masked<int> value_;
};

/// A masked fixed-point number, so that many small increments gather no rounding error. The last
/// increments wait in a queue of ten, and the offset changes only when the queue is folded.
class SafeFloat : public SafeValue<SafeFloat, float> {
public:
    explicit SafeFloat(float n = 0, std::string key = {}, SafeData::SyncMode syncMode = {}) {
        Init(n, std::move(key), syncMode);
    }
    SafeFloat(std::string key, SafeData::SyncMode syncMode)
        : SafeFloat(0, std::move(key), syncMode) {}

    float Get() const;
    float Incr(float n);
    bool Equal(float n) const { return Calc() == ToFixedPoint(n); }

    /// Sets how many units make 1, at first 100000, and keeps the value.
    void SetPrecision(int precision);
    /// The value in those units: the sum of the queue.
    int64_t Calc() const;

private:
    friend SafeValue;
    void Hold(float n);
    int64_t ToFixedPoint(float n) const;

    std::array<int64_t, 10> queue_{};
    size_t queueIndex_ = 0;
    Masked<int64_t> units_;
    int precision_ = 100000;
};

/// A masked number of three decimals; a dropped half rounds away from zero.
class SafeDouble : public SafeValue<SafeDouble, double> {
public:
    explicit SafeDouble(double n = 0, std::string key = {}, SafeData::SyncMode syncMode = {}) {
        Init(n, std::move(key), syncMode);
    }
    SafeDouble(std::string key, SafeData::SyncMode syncMode)
        : SafeDouble(0, std::move(key), syncMode) {}

    double Get() const;
    double Incr(double n);
    bool Equal(double n) const { return Get() == n; }

private:
    friend SafeValue;
    void Hold(double n);

    Masked<int64_t> thousandths_;
};

/// A text that is kept in memory only while it is not synced; otherwise each `Get` reads the store.
class SafeString : public SafeValue<SafeString, std::string> {
public:
    explicit SafeString(const std::string& n = {}, std::string key = {},
                        SafeData::SyncMode syncMode = {}) {
        Init(n, std::move(key), syncMode);
    }

    std::string Get() const { return slot_.Load(text_); }

private:
    friend SafeValue;
    void Hold(const std::string& n) { text_ = slot_.syncMode == SafeData::SyncMode::None ? n : ""; }

    std::string text_;
};

}  // namespace Tarvo

#pragma once

#include "core/numbers/big_integer.h"
#include "storage/prefs/safe_values.h"

namespace Tarvo {

/// A masked whole number of any size.
class SafeBigInteger : public SafeValue<SafeBigInteger, BigInteger> {
public:
    explicit SafeBigInteger(const BigInteger& n = 0, std::string key = {},
                            SafeData::SyncMode syncMode = {}) {
        Init(n, std::move(key), syncMode);
    }
    SafeBigInteger(std::string key, SafeData::SyncMode syncMode)
        : SafeBigInteger(0, std::move(key), syncMode) {}

    BigInteger Get() const { return value_.Get(); }
    BigInteger Incr(const BigInteger& amount) { return Reset(Get() + amount); }

private:
    friend SafeValue;
    void Hold(const BigInteger& n) { value_.Set(n); }

    Masked<BigInteger> value_;
};

}  // namespace Tarvo

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Tarvo {

using Preference = std::variant<int, float, std::string>;

/// Tells which stored values are true: a sealed value has a companion key that holds its digest,
/// which is bound to the identity of the install, a plain value of its own. Knowing it, a store
/// tells which install a file belongs to, never copies a value that fails its digest, and takes
/// such a value from a copy of its own install where the copy's is true. A value without a
/// companion is not sealed.
class PreferenceSeal {
public:
    virtual ~PreferenceSeal() = default;

    /// The key of the identity.
    virtual std::string_view IdentityKey() const = 0;
    /// The key whose value `key` vouches for, or none where `key` is no companion.
    virtual std::optional<std::string> SealedKey(std::string_view key) const = 0;
    /// Whether `digest`, the value of the companion key, vouches for `value` under `key` in an
    /// install of that identity.
    virtual bool Holds(std::string_view key, const Preference& value, std::string_view digest,
                       std::string_view identity) const = 0;
};

/// Values that outlive the process, by key. A key holds one value of one kind; reading it as
/// another kind, or reading a missing key, gives the fallback. Reads come from memory.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;

    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    /// Stores every change since the last commit, all of them or none; the engine calls it at the
    /// end of each frame. After a failure the changes are kept for the next call.
    virtual bool Commit() = 0;

    /// From now on judges the values by `seal`, and settles them with the store's copy: where the
    /// copy is of the same install, values that fail the seal or are missing are taken from it
    /// where the copy's pass, so that a changed byte, a lost row or another store's pages cost
    /// nothing that the copy holds. Called once, before the values are read.
    virtual void Seal(std::shared_ptr<const PreferenceSeal> seal) = 0;
};

}  // namespace Tarvo

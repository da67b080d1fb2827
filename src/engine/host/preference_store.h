#pragma once

#include <string>
#include <string_view>

namespace Tarvo {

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
};

}  // namespace Tarvo

#pragma once

#include <map>
#include <stdexcept>
#include <vector>

#include "core/messaging/event_bus_subscriber.h"
#include "core/resources/reflection_util.h"
#include "engine/scene/component.h"
#include "ui/feedback/sound_util.h"

namespace Tarvo {

/// One row of a keyed sound table.
struct SoundItemEntry {
    std::string key;
    SoundItemInfo value;
};

/// Converts a row's key, and throws when it is no `T`. An enumeration gives its names by a function
/// `EnumeratorNames(T)` in its own namespace, which returns pairs of a name and a value.
template <class T>
T ParseSoundKey(const std::string& key) {
    if constexpr (std::is_enum_v<T>) {
        for (const auto& [name, value] : EnumeratorNames(T{})) {
            if (name == key) return value;
        }
        throw std::invalid_argument("The sound key '" + key + "' is no name of its enumeration");
    } else {
        return ReflectionUtil::GetValue<T>(key);
    }
}

template <class T>
std::map<T, SoundItemInfo> BuildSoundTable(const std::vector<SoundItemEntry>& items) {
    std::map<T, SoundItemInfo> table;
    for (const auto& [key, value] : items) table.emplace(ParseSoundKey<T>(key), value);
    return table;
}

template <class T = void>
class SoundPlayMultiBase;

/// Base of the components that hold several sounds under keys: the rows, whatever the keys' type.
template <>
class SoundPlayMultiBase<> : public Component {
public:
    std::vector<SoundItemEntry> items;

protected:
    virtual void PrepareTable() {}
    virtual void OnAwake() {}

    void OnCreated() override {
        PrepareTable();
        OnAwake();
    }
};

/// Plays sounds by keys of type `T`. A key without an entry is passed over silently.
template <class T>
class SoundPlayMultiBase : public SoundPlayMultiBase<> {
public:
    /// Null for a key without an entry.
    virtual const SoundItemInfo* GetInfo(const T& key) const {
        const auto found = table_.find(key);
        return found == table_.end() ? nullptr : &found->second;
    }

    /// Replaces an entry, but never adds one.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): clang-tidy 14 misses the move below
    virtual void UpdateInfo(const T& key, SoundItemInfo info) {
        if (table_.contains(key)) table_[key] = std::move(info);
    }

    virtual void Play(const T& key) {
        if (const SoundItemInfo* info = GetInfo(key)) SoundUtil::Play(*info);
    }

    virtual void Stop(const T& key, float fadeOut = 0) {
        if (const SoundItemInfo* info = GetInfo(key)) SoundUtil::Stop(*info, fadeOut);
    }

protected:
    void PrepareTable() override { table_ = BuildSoundTable<T>(items); }

private:
    std::map<T, SoundItemInfo> table_;
};

template <class T = void>
class SoundPlayBGM;

/// The settings of a table of music, whatever the keys' type.
template <>
class SoundPlayBGM<> : public SoundPlayMultiBase<> {
public:
    /// The fade with which other music is stopped.
    float fadeOut = 0;
    /// Whether the row `autoPlayTargetIndex` is played on creation.
    bool autoPlay = false;
    int autoPlayTargetIndex = 0;
};

/// Switches between pieces of music by the values of the enumeration `T`.
template <class T>
class SoundPlayBGM : public SoundPlayBGM<> {
public:
    /// The one created last; empty once that is destroyed.
    static Ref<SoundPlayBGM> instance() { return instance_; }

    /// Does not restart the music when it already plays.
    void Play(T key) {
        const auto found = table_.find(key);
        if (found == table_.end() || SoundUtil::IsPlaying(found->second)) return;
        SoundUtil::StopMusic(fadeOut);
        SoundUtil::Play(found->second);
    }

    void Stop(T key, float fadeOutSeconds = 0) {
        const auto found = table_.find(key);
        if (found != table_.end()) SoundUtil::Stop(found->second, fadeOutSeconds);
    }

protected:
    void PrepareTable() override { table_ = BuildSoundTable<T>(items); }

    void OnAwake() override {
        instance_ = this;
        if (autoPlay && autoPlayTargetIndex >= 0 && autoPlayTargetIndex < std::ssize(items)) {
            Play(ParseSoundKey<T>(items[autoPlayTargetIndex].key));
        }
    }

private:
    static inline Ref<SoundPlayBGM> instance_;

    std::map<T, SoundItemInfo> table_;
};

/// Plays the entry of each value of the enumeration `T` that is published on the event bus.
template <class T>
class SoundPlayEvent : public SoundPlayMultiBase<T> {
protected:
    void OnAwake() override {
        EventBusExtension::BindUntilDestroy(this->object(),
                                            EventCallback<T>(this, &SoundPlayEvent::OnEvent));
    }

    virtual void OnEvent(T event) { this->Play(event); }
};

}  // namespace Tarvo

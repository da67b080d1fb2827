#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/singletons/singleton_so.h"

namespace Tarvo {

class SceneObject;

/// The tags that scene objects may carry: the resource "TagData", which is read once.
class TagData : public SingletonSO<TagData> {
public:
    using List = std::vector<std::string>;

    /// The engine's own tags, and `ROOT`.
    struct Constants {
        static constexpr std::string_view UNTAGGED = "Untagged";
        static constexpr std::string_view RESPAWN = "Respawn";
        static constexpr std::string_view FINISH = "Finish";
        static constexpr std::string_view EDITORONLY = "EditorOnly";
        static constexpr std::string_view MAINCAMERA = "MainCamera";
        static constexpr std::string_view GAMECONTROLLER = "GameController";
        static constexpr std::string_view PLAYER = "Player";
        static constexpr std::string_view ROOT = "Root";
    };

    /// The one way of writing an asset's tags. The asset has to outlive it.
    class EditorHelper {
    public:
        explicit EditorHelper(TagData& data) : data_(&data) {}

        TagData& Target() const { return *data_; }
        const std::optional<List>& Tags() const { return data_->tags_; }
        void UpdateTags(List tags) const { data_->tags_ = std::move(tags); }

    private:
        TagData* data_;
    };

    /// None when there is no such resource; no tag is valid then.
    static const std::optional<List>& Tags() { return instance().tags_; }
    static bool IsValidTag(std::string_view tag);
    static bool IsDefaultEngineTag(std::string_view tag);

    const std::string* begin() const { return tags_ ? tags_->data() : nullptr; }
    const std::string* end() const { return tags_ ? begin() + tags_->size() : nullptr; }

private:
    std::optional<List> tags_;
};

namespace TagExtension {

/// The active objects of each valid tag, one tag after the other.
std::vector<SceneObject*> FindObjectsWithTags(const std::vector<std::string>& tags);

}  // namespace TagExtension
}  // namespace Tarvo

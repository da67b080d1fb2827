#pragma once

#include <memory>

#include "core/resources/streaming_asset_util.h"
#include "core/singletons/game_context.h"
#include "engine/draw/pictures/image_file.h"

namespace Tarvo {

/// Hands a message to the device's share function. This base, which the game uses, does nothing.
class SocialShareImpl {
public:
    virtual ~SocialShareImpl() = default;

    virtual void Share(const Image&, const std::string& /*message*/, const std::string& /*title*/) {
    }
    virtual void Share(const std::string& /*message*/, const std::string& /*title*/) {}

    /// Stores the picture as a PNG in the data folder. Gives its full path, or none on failure.
    static std::optional<std::filesystem::path> WriteImage(const Image& image,
                                                           const std::filesystem::path& filepath) {
        return StreamingAssetUtil::WriteBytes(filepath, EncodePng(image));
    }
};

namespace SocialShare {

struct Provider {
    std::unique_ptr<SocialShareImpl> impl = std::make_unique<SocialShareImpl>();
};

/// The current game's.
inline std::unique_ptr<SocialShareImpl>& impl() {
    return GameState<Provider>().impl;
}

inline void Share(const Image& image, const std::string& message, const std::string& title) {
    impl()->Share(image, message, title);
}

inline void Share(const std::string& message, const std::string& title) {
    impl()->Share(message, title);
}

}  // namespace SocialShare
}  // namespace Tarvo

#pragma once

#include "engine/host/host.h"
#include "platform/files/analytics_file.h"
#include "platform/files/data_folder.h"
#include "platform/files/sqlite_preference_store.h"
#include "platform/network/system_network.h"
#include "platform/stand_ins/placeholder_ad_network.h"
#include "platform/video/module_video_decoder.h"

namespace Tarvo {

/// The part of a host that is the same with and without a window: the folders, the store, the seed,
/// the network, the video reader and the stand-ins for ads and analytics.
class SystemHost : public Host {
public:
    /// Throws `HostError` when the data folder or the store in it cannot be used.
    SystemHost(const std::filesystem::path& dataFolder, std::uint64_t seed);

    std::uint64_t seed() const override { return seed_; }
    const std::filesystem::path& dataFolder() const override { return dataFolder_.path(); }
    const std::filesystem::path& assetFolder() const override { return assetFolder_; }
    SqlitePreferenceStore& preferences() override { return preferences_; }
    Network& network() override { return network_; }
    VideoDecoder& video() override { return video_; }
    PlaceholderAdNetwork& ads() override { return ads_; }
    AnalyticsFile& analytics() override { return analytics_; }

private:
    std::uint64_t seed_;
    std::filesystem::path assetFolder_;
    DataFolder dataFolder_;
    SqlitePreferenceStore preferences_;
    SystemNetwork network_;
    ModuleVideoDecoder video_;
    PlaceholderAdNetwork ads_;
    AnalyticsFile analytics_{dataFolder_.path()};
};

}  // namespace Tarvo

#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>

namespace Tarvo {

class AdNetwork;
class AnalyticsSink;
class AudioDevice;
class Device;
class Display;
class GameService;
class InputSource;
class Network;
class PreferenceStore;
class VideoDecoder;

/// Everything that the machine must supply. A process has one host at a time.
class Host {
public:
    /// Throws `std::logic_error` when no host exists.
    static Host& current();

    Host();
    virtual ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    virtual std::chrono::system_clock::time_point CalendarNow() const = 0;

    /// Where all chance comes from.
    virtual std::uint64_t seed() const = 0;

    /// The writable folder of the player's data.
    virtual const std::filesystem::path& dataFolder() const = 0;

    /// The read-only folder of the baked assets.
    virtual const std::filesystem::path& assetFolder() const = 0;

    virtual Display& display() = 0;
    virtual AudioDevice& audio() = 0;
    virtual PreferenceStore& preferences() = 0;
    virtual Device& device() = 0;
    virtual InputSource& input() = 0;
    virtual Network& network() = 0;
    virtual VideoDecoder& video() = 0;
    virtual AdNetwork& ads() = 0;
    virtual AnalyticsSink& analytics() = 0;
    virtual GameService& gameService() = 0;
};

}  // namespace Tarvo

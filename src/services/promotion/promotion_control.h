#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/callback.h"

namespace Tarvo {

class JsonMap;

/// One promoted app.
struct PromotionInfo {
    /// Throws `FormatError` for a value of the wrong kind.
    static PromotionInfo From(const JsonMap& entry);

    /// What analytics calls the app.
    std::string appBundleId;
    /// What the device and the store call it; without one, `appLink` is opened.
    std::string appId;
    std::string appScheme;
    /// At least 1.
    int weight = 1;
    std::string appName;
    std::string appDesc;
    std::string appLink;
    std::string imgThumb;
    std::string imgBanner;
    std::string imgPopup;
    std::string vidClip;
    int reward = 0;
    std::string extra;
};

/// The catalogue of the maker's other games. Without data, every look-up finds nothing.
namespace PromotionControl {

inline constexpr const char* PROMOTION_URL = "_PROMOTION_URL";
inline constexpr const char* PROMOTION_CACHE = "_PROMOTION_CACHE";

/// A catalogue's text has arrived.
bool isReady();
/// It names at least one app other than this one.
bool hasData();

/// Fetches the catalogue unless it has data, through a cache file that replaces the last one.
/// `callback` hears whether there is data.
void CheckData(const std::string& url, Callback<bool> callback);
void FetchData(const std::string& url, const std::filesystem::path& cacheFilepath,
               Callback<bool> callback);
inline void FetchData(const std::string& url, Callback<bool> callback) {
    FetchData(url, {}, std::move(callback));
}

/// A pick by weight or, with `notInstalled`, an even pick among the apps that the device lacks, or
/// among all if it has them all.
std::optional<PromotionInfo> Get(bool notInstalled);
std::optional<PromotionInfo> Get(std::string_view appId);
/// Keeps a literal from being read as a flag.
inline std::optional<PromotionInfo> Get(const char* appId) {
    return Get(std::string_view(appId));
}

std::vector<PromotionInfo> GetNotInstalled();
/// The apps with that kind of reward.
std::vector<PromotionInfo> GetAll(int type);
/// These list only apps with extra data, whatever the flag says.
std::vector<PromotionInfo> GetAll(bool hasExtra);
std::vector<PromotionInfo> GetAll(int type, bool hasExtra);

bool IsInstalled(const PromotionInfo& info);
bool IsMarked(const std::string& appId);
void MarkApp(const std::string& appId);

}  // namespace PromotionControl
}  // namespace Tarvo

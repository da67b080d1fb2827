/*
 * Loads a JSON catalogue of apps into one list in memory and answers look-ups from it. CheckData
 * decides whether a fetch is needed; FetchData has the text fetched and parsed, then replaces the
 * list. Look-ups hand out copies, so their results outlive a later fetch. The name of the current
 * cache file and the marks on apps are kept in the encrypted preferences, apart from the list.
 */
#include "services/promotion/promotion_control.h"

#include <algorithm>
#include <numeric>

#include "core/collections/list_extension.h"
#include "core/device/engine_util.h"
#include "core/json/json.h"
#include "core/numbers/math_util.h"
#include "core/text/format_error.h"
#include "engine/base/log.h"
#include "services/files/persistent_asset_provider.h"
#include "services/http/request_util.h"
#include "storage/prefs/encrypted_prefs.h"

namespace Tarvo {

PromotionInfo PromotionInfo::From(const JsonMap& entry) {
    using namespace JsonLiteExtensions;
    // A weight of 0 or -5 becomes 1, so no app is shut out of the weighted pick.
    return {.appBundleId = GetString(entry, "a"),
            .appId = GetString(entry, "i"),
            .appScheme = GetString(entry, "s"),
            .weight = std::max(GetInt(entry, "w"), 1),
            .appName = GetString(entry, "n"),
            .appDesc = GetString(entry, "d"),
            .appLink = GetString(entry, "l"),
            .imgThumb = GetString(entry, "t"),
            .imgBanner = GetString(entry, "b"),
            .imgPopup = GetString(entry, "p"),
            .vidClip = GetString(entry, "c"),
            .reward = GetInt(entry, "r"),
            .extra = GetString(entry, "e")};
}

namespace PromotionControl {
namespace {

using Infos = std::vector<PromotionInfo>;

constexpr const char* MARK_PREFIX = "_XP_";

// Kept apart from the list: a text that arrived but cannot be parsed, or that names just this app,
// sets the flag while infos stays empty.
bool hasText = false;
Infos infos;

/// None for a text that is no catalogue.
std::optional<Infos> Parse(std::string_view text) {
    // One bad entry discards the whole catalogue, since the exception leaves the loop. An empty
    // list is still a valid result and differs from none: a catalogue that names just this app
    // gives an empty list.
    try {
        const JsonValue document = Json::Deserialize(text);
        const auto* catalogue = document.As<JsonMap>();
        if (!catalogue) throw FormatError("It is no JSON object");
        const std::vector<const JsonMap*> entries =
            JsonLiteExtensions::GetDictionaryList(*catalogue, "p");
        Infos apps;
        apps.reserve(entries.size());
        for (const JsonMap* entry : entries) {
            if (!entry) throw FormatError("An entry is null");
            PromotionInfo app = PromotionInfo::From(*entry);
            if (app.appBundleId != EngineUtil::GetApplicationID()) apps.push_back(std::move(app));
        }
        return apps;
    } catch (const FormatError& error) {
        Log::Info("The promotion catalogue cannot be read: {}", error.what());
        return std::nullopt;
    }
}

void RememberCache(const std::string& url, const std::string& cacheFile) {
    // The old name has to be read before it is overwritten below. If the url maps to the same file
    // as last time, that file is the current cache and must stay.
    const std::string oldFile = EncryptedPrefs::GetString(PROMOTION_CACHE);
    if (!oldFile.empty() && oldFile != cacheFile)
        PersistentAssetProvider::impl->RemoveFile(oldFile);
    EncryptedPrefs::SetString(PROMOTION_URL, url);
    EncryptedPrefs::SetString(PROMOTION_CACHE, cacheFile);
}

Infos Where(const auto& isWanted) {
    Infos found;
    std::ranges::copy_if(infos, std::back_inserter(found), isWanted);
    return found;
}

// Needs a non-empty list, as it divides by the count; Get checks that first.
const PromotionInfo& PickByWeight() {
    // The weights come from a server, and their sum has to fit.
    const int count = static_cast<int>(infos.size());
    // With 3 apps each weight is capped at 715827882, and the largest sum, 2147483646, still fits
    // an int.
    const int maxWeight = std::numeric_limits<int>::max() / count;
    std::vector<int> weights;
    for (const PromotionInfo& info : infos) weights.push_back(std::min(info.weight, maxWeight));
    const int index = MathUtil::RandomChoice(weights, std::reduce(weights.begin(), weights.end()));
    // The clamp keeps the index inside the list whatever the draw returns.
    return infos[std::clamp(index, 0, count - 1)];
}

}  // namespace

bool isReady() {
    return hasText;
}

bool hasData() {
    return !infos.empty();
}

void CheckData(const std::string& url, Callback<bool> callback) {
    if (url.empty()) return callback(false);
    // Data in memory answers at once, whichever url it came from.
    if (hasData()) return callback(true);
    const std::filesystem::path cacheFile = RequestUtil::GetCacheFilepath(url);
    FetchData(url, cacheFile, [url, cacheFile, callback = std::move(callback)](bool fetched) {
        // If the fetch brings no data, the record of the last good catalogue and its file are left
        // as they were.
        if (fetched) RememberCache(url, cacheFile);
        callback(fetched);
    });
}

void FetchData(const std::string& url, const std::filesystem::path& cacheFilepath,
               Callback<bool> callback) {
    RequestUtil::Text(url, cacheFilepath,
                      [callback = std::move(callback)](std::optional<std::string_view> text) {
                          // A missing or empty text clears the list too, so hasData describes the
                          // latest fetch alone. The list is replaced before the callback runs,
                          // which can therefore use the look-ups already.
                          hasText = text && !text->empty();
                          std::optional<Infos> apps = hasText ? Parse(*text) : std::nullopt;
                          infos = apps ? std::move(*apps) : Infos();
                          callback(hasData());
                          // Tells the requester whether the text was a readable catalogue. That
                          // can be true although the callback heard false, as with a catalogue
                          // that names no other app.
                          return apps.has_value();
                      });
}

std::optional<PromotionInfo> Get(bool notInstalled) {
    if (!hasData()) return std::nullopt;
    // An empty result here means that the filter was not asked for or that every app is installed;
    // both fall back to the whole list.
    const Infos lacking = notInstalled ? GetNotInstalled() : Infos();
    const Infos& candidates = lacking.empty() ? infos : lacking;
    if (candidates.size() == 1) return candidates.front();
    // PickByWeight draws from infos itself, which fits because candidates is the whole list
    // whenever notInstalled is false.
    return notInstalled ? ListExtension::Choice(candidates) : PickByWeight();
}

std::optional<PromotionInfo> Get(std::string_view appId) {
    // The first entry wins if an id occurs twice.
    const auto found = std::ranges::find(infos, appId, &PromotionInfo::appId);
    return found != infos.end() ? std::optional(*found) : std::nullopt;
}

Infos GetNotInstalled() {
    return Where(std::not_fn(IsInstalled));
}

Infos GetAll(int type) {
    return Where([type](const PromotionInfo& info) { return info.reward == type; });
}

Infos GetAll(bool /*hasExtra*/) {
    return Where([](const PromotionInfo& info) { return !info.extra.empty(); });
}

Infos GetAll(int type, bool /*hasExtra*/) {
    return Where(
        [type](const PromotionInfo& info) { return info.reward == type && !info.extra.empty(); });
}

bool IsInstalled(const PromotionInfo& info) {
    return EngineUtil::IsInstalled(info.appId);
}

bool IsMarked(const std::string& appId) {
    // Any stored value other than 1 counts as unmarked.
    return EncryptedPrefs::GetInt(MARK_PREFIX + appId) == 1;
}

void MarkApp(const std::string& appId) {
    EncryptedPrefs::SetInt(MARK_PREFIX + appId, 1);
}

}  // namespace PromotionControl
}  // namespace Tarvo

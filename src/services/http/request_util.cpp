#include "services/http/request_util.h"

#include "core/text/format_error.h"
#include "core/text/md5.h"
#include "core/text/strings.h"
#include "core/text/url_escape.h"
#include "engine/base/files.h"
#include "engine/draw/pictures/image_file.h"
#include "engine/host/host.h"
#include "engine/routine/waits.h"
#include "engine/widgets/texture_widget.h"
#include "services/analytics/analytic_control.h"
#include "services/http/exchange.h"
#include "services/http/request_manager.h"

namespace Tarvo::RequestUtil {
namespace {

namespace fs = std::filesystem;
using HttpError = Request::HttpError;

constexpr std::chrono::seconds BYTE_TIME_OUT{27};

bool IsFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool IsLocalFile(const std::string& url) {
    return !url.starts_with("http") && IsFile(url);
}

std::optional<std::string_view> ViewOf(const std::optional<std::string>& text) {
    return text ? std::optional<std::string_view>(*text) : std::nullopt;
}

void WriteCache(const fs::path& cacheFilepath, std::string_view bytes) {
    if (cacheFilepath.empty()) return;
    try {
        WriteFileWhole(cacheFilepath, bytes);
    } catch (const fs::filesystem_error& error) {
        Log::Info("A download was not cached: {}", error.what());
    }
}

void RemoveCache(const fs::path& cacheFilepath) {
    std::error_code error;
    fs::remove(cacheFilepath, error);
    if (error) Log::Info("A useless cache file stays: {}", error.message());
}

/// The text of the cache file, unless it is missing, or is removed because no download could have
/// left it there.
std::optional<std::string> ReadTextCache(const fs::path& cacheFilepath) {
    if (cacheFilepath.empty() || !IsFile(cacheFilepath)) return std::nullopt;
    std::error_code error;
    const std::uintmax_t size = fs::file_size(cacheFilepath, error);
    if (!error && size > 0 && size <= AnswerLimit::TEXT) return ReadFile(cacheFilepath);
    Log::Info("A cache file that is empty or too long is removed: {}", cacheFilepath.string());
    RemoveCache(cacheFilepath);
    return std::nullopt;
}

Routine Deliver(RoutineOf<std::string> download, Callback<const std::string&> onBytes) {
    try {
        const std::string bytes = co_await download;
        onBytes(bytes);
    } catch (const RequestError& error) {
        Log::Info("A download ended without an answer: {}", error.what());
    }
}

}  // namespace

fs::path GetCacheFilepath(std::string_view url, const fs::path& folder) {
    return (folder.empty() ? Host::current().dataFolder() : folder) / Md5Hex(url);
}

bool IsCached(std::string_view url) {
    return url.starts_with("http") && IsCachedFile(url);
}

bool IsCachedFile(std::string_view filename) {
    return !filename.empty() && IsFile(GetCacheFilepath(filename));
}

void Api(std::string url, std::optional<WebForm> data, const OnJson& callback, bool secure,
         HttpHeaders headers) {
    RequestManager::GetJson(
        std::move(url), [callback](const JsonMap& answer) { callback(&answer); },
        [callback](HttpError) { callback(nullptr); },
        {.data = std::move(data), .headers = std::move(headers), .secure = secure});
}

void Byte(const std::string& url, const OnText& callback) {
    const auto onFailure = [url, callback](HttpError error) {
        AnalyticControl::RecordCustomException(std::to_string(static_cast<int>(error)),
                                               "RequestUtil.Byte: internal onFailure", url);
        callback(std::nullopt);
    };
    RequestManager::GetByte(
        url, [callback](const std::string& bytes) { callback(bytes); }, onFailure);
}

RoutineOf<std::string> ByteAsync(std::string url, std::optional<Cancellation> cancel,
                                 std::optional<WebForm> form, std::size_t maxAnswerSize) {
    const auto exchange = Host::current().network().Send(
        MessageFor(url, form ? &*form : nullptr, BYTE_TIME_OUT, maxAnswerSize));
    std::optional<NetworkAnswer> answer;
    while (!answer) {
        co_await NextFrame();
        if (cancel && !*cancel) throw RequestCanceled();
        answer = exchange->Poll();
    }
    if (answer->error.empty()) co_return std::move(answer->body);
    NoteRefusal(*answer, url);

    AnalyticControl::RecordCustomException(
        std::to_string(answer->status),
        fmt::format("RequestUtil.ByteAsync{}: internal onFailure", cancel ? 2 : 1), url);
    throw RequestError(answer->error);
}

void ByteFor(const Object& owner, std::string url, std::optional<WebForm> form,
             std::size_t maxAnswerSize, Callback<const std::string&> onBytes) {
    auto download = ByteAsync(std::move(url), Cancellation(owner), std::move(form), maxAnswerSize);
    RequestManager::instance().StartRoutine(Deliver(std::move(download), std::move(onBytes)));
}

void Text(const std::string& url, const fs::path& cacheFilepath, OnCachedText callback) {
    if (IsLocalFile(url)) {
        callback(ViewOf(ReadFile(url)));
        return;
    }
    if (const std::optional<std::string> cached = ReadTextCache(cacheFilepath)) {
        if (!callback(*cached)) RemoveCache(cacheFilepath);
        return;
    }
    TextWithoutCache(
        url, [cacheFilepath, callback = std::move(callback)](std::optional<std::string_view> text) {
            if (callback(text) && text) WriteCache(cacheFilepath, *text);
        });
}

void Text(const std::string& url, OnCachedText callback) {
    Text(url, GetCacheFilepath(url), std::move(callback));
}

void TextWithoutCache(const std::string& url, const OnText& callback) {
    RequestManager::GetText(
        url, [callback](const std::string& text) { callback(text); },
        [callback](HttpError) { callback(std::nullopt); });
}

void Texture(const std::string& url, const fs::path& cacheFilepath,
             Ref<TextureWidget> widgetTexture, const Callback<bool>& callback) {
    const auto show = [widgetTexture, callback](const TexturePtr& texture) {
        if (widgetTexture) widgetTexture->SetMainTexture(texture);
        callback(true);
    };
    const bool isLocal = IsLocalFile(url);
    if (isLocal || IsFile(cacheFilepath)) {
        const fs::path file = isLocal ? fs::path(url) : cacheFilepath;
        if (const auto image = DecodeImage(ReadFile(file).value_or(""))) {
            return show(std::make_shared<Tarvo::Texture>(*image));
        }
        if (isLocal) return callback(false);
        Log::Info("A cache file that holds no picture is removed: {}", file.string());
        RemoveCache(file);
    }
    const auto cacheAndShow = [cacheFilepath, show](const TexturePtr& texture) {
        WriteCache(cacheFilepath, EncodePng(texture->Read()));
        show(texture);
    };
    RequestManager::GetTexture(url, cacheAndShow, [callback](HttpError) { callback(false); });
}

void Texture(const std::string& url, Ref<TextureWidget> widgetTexture,
             const Callback<bool>& callback) {
    Texture(url, GetCacheFilepath(url), widgetTexture, callback);
}

std::map<std::string, std::string> ParseQueryString(std::string_view query,
                                                    bool overwriteDuplicated) {
    std::map<std::string, std::string> values;
    if (query.empty()) return values;
    for (const std::string& piece :
         Strings::Split(query.substr(query.starts_with('?') ? 1 : 0), "&")) {
        const std::size_t equals = piece.find('=');
        if (equals == piece.npos) throw FormatError("\"" + piece + "\" in a query has no key");
        const std::string key = UnescapeUrl(piece.substr(0, equals));
        if (!overwriteDuplicated && values.contains(key)) {
            throw FormatError("A query names \"" + key + "\" twice");
        }
        values[key] = UnescapeUrl(piece.substr(equals + 1));
    }
    return values;
}

}  // namespace Tarvo::RequestUtil

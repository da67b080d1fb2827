#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>

#include "engine/base/callback.h"
#include "engine/host/network.h"
#include "engine/routine/routine.h"
#include "services/http/exchange.h"
#include "services/http/web_form.h"

namespace Tarvo {

class JsonMap;
class TextureWidget;

/// A download failed; the message is the client's error text.
class RequestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A download was given up because nobody waits for it any more.
class RequestCanceled : public RequestError {
public:
    RequestCanceled() : RequestError("The request was canceled") {}
};

/// The everyday requests. Callbacks get null, none or false for any failure. Cache files never
/// expire, and are written whole or not at all.
namespace RequestUtil {

using OnJson = Callback<const JsonMap*>;
/// Hears the text or bytes, or none for a failure.
using OnText = Callback<std::optional<std::string_view>>;
/// As `OnText`, and answers whether the text is sound enough to be kept.
using OnCachedText = std::function<bool(std::optional<std::string_view>)>;
/// Asks for cancellation once its target is destroyed.
using Cancellation = Ref<const Object>;

/// The file named after the address's MD5 digest, in `folder` or else the data folder.
std::filesystem::path GetCacheFilepath(std::string_view url,
                                       const std::filesystem::path& folder = {});
bool IsCached(std::string_view url);
bool IsCachedFile(std::string_view filename);

/// A JSON call by POST.
void Api(std::string url, std::optional<WebForm> data, const OnJson& callback, bool secure = false,
         HttpHeaders headers = {});

/// A failure is reported to analytics.
void Byte(const std::string& url, const OnText& callback);

/// A bare GET, or POST of `form`, without added fields or retries, of an answer no longer than
/// `maxAnswerSize`. A failure is reported to analytics and thrown as `RequestError`.
RoutineOf<std::string> ByteAsync(std::string url, std::optional<Cancellation> cancel = {},
                                 std::optional<WebForm> form = {},
                                 std::size_t maxAnswerSize = AnswerLimit::BYTES);

/// Runs `ByteAsync` while `owner` lives. A failure or cancellation is only logged as information.
void ByteFor(const Object& owner, std::string url, std::optional<WebForm> form,
             std::size_t maxAnswerSize, Callback<const std::string&> onBytes);

/// Reads `url` if it is a local file, else the cache file, else downloads. An empty
/// `cacheFilepath` means no cache. Only a download that `callback` finds sound is cached, and a
/// cache file that it does not is removed, so that the next call downloads afresh; so is one that
/// is empty or longer than a download may be, and then the text is downloaded at once. Files are
/// answered inside the call.
void Text(const std::string& url, const std::filesystem::path& cacheFilepath,
          OnCachedText callback);
void Text(const std::string& url, OnCachedText callback);
void TextWithoutCache(const std::string& url, const OnText& callback);

/// As `Text`, for a picture that the widget then shows. It is cached as a PNG, and a cache file
/// that holds no picture is removed.
void Texture(const std::string& url, const std::filesystem::path& cacheFilepath,
             Ref<TextureWidget> widgetTexture, const Callback<bool>& callback);
void Texture(const std::string& url, Ref<TextureWidget> widgetTexture,
             const Callback<bool>& callback);

/// Throws `FormatError` for a piece without "=" and, unless it is to overwrite, a repeated key.
std::map<std::string, std::string> ParseQueryString(std::string_view query,
                                                    bool overwriteDuplicated);

}  // namespace RequestUtil
}  // namespace Tarvo

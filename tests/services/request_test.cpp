/*
 * Sends real requests to a local server and checks what travels, how answers become results or
 * error codes, and what is cached. Callbacks append to one string, which the helpers take and
 * clear once no request is alive, so a test compares it with the expected text or error. Requests
 * live as components under the request manager and advance as frames run. The server's record of
 * what it received is never cleared, so tests count attempts as a difference or as a running
 * total.
 */
#include <gmock/gmock.h>

#include "core/json/json.h"
#include "core/text/format_error.h"
#include "core/text/url_escape.h"
#include "engine/base/files.h"
#include "engine/draw/pictures/image_file.h"
#include "engine/widgets/texture_widget.h"
#include "services/analytics/analytic_control.h"
#include "services/diagnostics/debug_control.h"
#include "services/http/exchange.h"
#include "services/http/request_manager.h"
#include "services/http/request_util.h"
#include "services/test_server.h"
#include "storage/prefs/convert_util.h"
#include "support/engine_test.h"
#include "support/full_disk.h"

namespace Tarvo {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using enum TestServer::Delivery;
using HttpError = Request::HttpError;

class RequestTest : public EngineTest {
protected:
    void RunUntil(const auto& isDone) {
        StepUntil([this] { RunFrames(); }, isDone);
    }

    // Counts the requests by their components below the manager; a finished one has to leave the
    // tree for a wait to end.
    static std::size_t LiveRequests() {
        return RequestManager::instance().object().GetAllInBranch<Request>().size();
    }

    /// Runs all requests to their end, and gives what their callbacks heard.
    std::string Finish() {
        RunUntil([] { return LiveRequests() == 0; });
        // Taking the text and emptying it in one step keeps one call's outcome out of the next.
        return std::exchange(heard, "");
    }

    std::string GetJson(const std::string& url, RequestOptions options = {}) {
        RequestManager::GetJson(
            url, [this](const JsonMap& map) { heard += Json::Serialize(map); }, onFailure,
            std::move(options));
        return Finish();
    }

    std::string GetText(const std::string& url, RequestOptions options = {}) {
        RequestManager::GetText(url, onText, onFailure, std::move(options));
        return Finish();
    }

    /// Only a text without "rubbish" is sound.
    std::string CachedText(const std::string& url) {
        RequestUtil::Text(url, [this](std::optional<std::string_view> text) {
            heard += text.value_or("none");
            // The returned bool is a verdict on the text: false keeps it out of the cache, or
            // removes the file it was read from. A failed download has no text and gives false
            // too.
            return text && text->find("rubbish") == text->npos;
        });
        return Finish();
    }

    TestServer server;
    std::string heard;
    Request::OnText onText = [this](const std::string& text) { heard += text; };
    Request::OnFailure onFailure = [this](HttpError error) {
        heard += fmt::format("error {}", int(error));
    };
};

TEST_F(RequestTest, FormsTravelInOrderWithTheRequestId) {
    const std::string url = server.Serve("/api", {"{}"});
    GetJson(url);
    GetJson(url, {.data = WebForm().AddField("z", "a b&ü").AddField("a", 7),
                  .headers = {{"X-Key", "k"}}});
    GetText(url);

    const auto seen = server.received();
    // A call for JSON without data still posts a form, with the time in it. ZRI numbers the
    // requests and comes last.
    EXPECT_EQ(UnescapeUrl(seen.at(0).body), "_now=06/15/2025 15:06:40&ZRI=1");
    // Fields keep the order in which they were added rather than being sorted: "z" goes before
    // "a". A space becomes %20, not a plus sign.
    EXPECT_EQ(seen.at(1).body, "z=a%20b%26%C3%BC&a=7&ZRI=2");
    EXPECT_EQ(seen.at(1).Header("X-Key"), "k");
    EXPECT_EQ(seen.at(1).Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(seen.at(2).method, "GET");
}

TEST_F(RequestTest, ASecureExchangeIsEncipheredBothWaysWithFreshVectors) {
    const std::string url =
        server.Serve("/api", {ConvertUtil::EncryptData(R"({"a":1})", {}, false) + "\n"});
    // The newline after the enciphered answer must not upset its decoding.
    const RequestOptions options{.data = WebForm().AddField("name", "Ada"), .secure = true};
    EXPECT_EQ(GetJson(url, options), R"({"a":1})");
    // A plain answer to a secure request is refused even though it is valid JSON.
    EXPECT_EQ(GetJson(server.Serve("/api", {R"({"a":1})"}), options), "error 500");
    EXPECT_THAT(log.TakeWarnings(),
                ElementsAre("[TARVO::Request] ProcParseError(id=2):: url = " + url));

    const auto seen = server.received();
    EXPECT_THAT(seen.at(0).body,
                MatchesRegex("_E=1&_H=application%2Fx-www-form-urlencoded&_P=[^&]+"));
    const auto payload = [&](int i) {
        return RequestUtil::ParseQueryString(seen.at(i).body, false).at("_P");
    };
    EXPECT_EQ(ConvertUtil::DecryptData(payload(0), {}, false), "name=Ada&ZRI=1");
    // The plain texts differ just in the number after ZRI, yet the payloads must already differ
    // within their first 22 characters.
    EXPECT_NE(payload(0).substr(0, 22), payload(1).substr(0, 22));
}

TEST_F(RequestTest, AnswersDecideTheOutcomeAndTheNumberOfAttempts) {
    const std::tuple<TestServer::Answer, std::string, std::size_t> cases[] = {
        {{R"( {"error":""} )"}, R"({"error":""})", 1},
        {{R"({"error":"1"})"}, "error 401", 1},
        {{R"({"error":false})"}, "error 500", 1},
        {{"[1]"}, "error 500", 1},
        {{R"({"a":"\u12)"}, "error 500", 1},
        {{"<html>"}, "error 500", 1},
        {{""}, "error 0", 3},
        {{"{}", 401}, "error 401", 1},
        {{"{}", 403}, "error 403", 1},
        {{"{}", 404}, "error 500", 3},
        {{"{}", 408}, "error 408", 3},
        {{"{}", 503}, "error 503", 3},
        {{"{}      ", 200, Truncated}, "error 500", 3},
    };
    for (const auto& [answer, outcome, attempts] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", answer.status, answer.body));
        const std::size_t before = server.received().size();
        // The limit counts attempts in all: a value of 3 means the first one and two more.
        EXPECT_EQ(GetJson(server.Serve("/api", answer), {.retry = 3}), outcome);
        EXPECT_EQ(server.received().size() - before, attempts);
    }
}

TEST_F(RequestTest, WhatCannotBeSentFailsWithoutReachingTheServer) {
    const std::string url = server.Serve("/text", {"hello"});
    EXPECT_EQ(GetText("abc"), "error 0");
    // A line break in a header's value would start a header of its own, so the request is refused
    // before it is sent.
    EXPECT_EQ(GetText(url, {.headers = {{"A", "b\r\nC: d"}}}), "error 500");

    WriteFileWhole(dataFolder.path() / "local", " local\n");
    // A local file is read without the server, and its text is trimmed at both ends.
    EXPECT_EQ(GetText("file://" + (dataFolder.path() / "local").string()), "local");

    host.device().online = false;
    EXPECT_EQ(GetText(url), "error 1");
    EXPECT_THAT(server.received(), IsEmpty());
}

TEST_F(RequestTest, ArchivesAreFetchedButDoNotLoadAndThoseOfFontsAreNotTriedAgain) {
    RequestManager::GetAssetArchive(server.Serve("/bundles/soup", {"archive"}), 2, onText,
                                    onFailure);
    // The download itself succeeds, as the one request shows; the failure comes afterwards, when
    // the archive should be loaded.
    EXPECT_EQ(Finish(), "error 0");
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("Asset archives are not supported (version 2)")));
    EXPECT_THAT(server.received(), SizeIs(1));

    for (const auto& [path, attempts] : {std::pair("/bundles/soup", 3), {"/font/latin", 1}}) {
        const std::size_t before = server.received().size();
        const Request& request =
            RequestManager::GetAssetArchive(server.Serve(path, {"", 503}), 2, onText, onFailure);
        // The request is held by reference, so it is examined after one frame, while it is still
        // alive. Finish ends its life.
        RunFrames();
        // The path decides: "/font/latin" is recognised as a font bundle and gets one attempt,
        // where the other archive gets three.
        EXPECT_EQ(request.isFontBundle(), attempts == 1);
        EXPECT_EQ(Finish(), "error 503");
        EXPECT_EQ(server.received().size() - before, attempts) << path;
    }
}

TEST_F(RequestTest, EachKindOfAnswerHasALimitBeyondWhichNothingIsRead) {
    // The answer never ends, so only a limit can finish the request. Later calls with the same
    // path are there to obtain the URL again.
    const auto endless = [&](const std::string& path) {
        return server.Serve(path, {std::string(4096, ' '), 200, Endless});
    };
    EXPECT_EQ(GetText(endless("/text")), "error 500");
    EXPECT_EQ(GetJson(endless("/api")), "error 500");
    RequestManager::GetByte(endless("/bytes"), onText, onFailure);
    RequestManager::GetTexture(endless("/a.png"), {}, onFailure);
    EXPECT_EQ(Finish(), "error 500error 500");
    SceneObject& owner = SceneObject::Create("Owner");
    // The last number is this caller's own limit, far below the general ones. Its callback isn't
    // called on failure, so `heard` is still empty at the end.
    RequestUtil::ByteFor(owner, endless("/clip"), {}, 1000, onText);
    // Five requests for five endless answers: being over the limit isn't worth a second attempt.
    RunUntil([&] { return server.received().size() == 5; });
    // ByteFor gives no sign of its failure, so some more frames are run for the refusal to be
    // logged.
    RunFrames(30);

    // The limit is inclusive: 262144 characters pass, and one more is refused.
    const std::string text(AnswerLimit::TEXT, 'a');
    EXPECT_EQ(GetText(server.Serve("/whole", {text})), text);
    EXPECT_EQ(GetText(server.Serve("/whole", {text + "a"})), "error 500");

    std::vector<std::string> refusals = log.TakeWarnings();
    // Drops the requests' own warnings and leaves the lines about refused sizes. Two of the
    // downloads ran side by side, so the order of those lines isn't fixed.
    std::erase_if(refusals,
                  [](const std::string& line) { return line.find("TARVO::Request") != line.npos; });
    EXPECT_THAT(refusals, UnorderedElementsAre(
                              EndsWith("262144 bytes, and is refused: " + endless("/text")),
                              EndsWith("262144 bytes, and is refused: " + endless("/api")),
                              EndsWith("16777216 bytes, and is refused: " + endless("/bytes")),
                              EndsWith("4194304 bytes, and is refused: " + endless("/a.png")),
                              EndsWith("1000 bytes, and is refused: " + endless("/clip")),
                              EndsWith("262144 bytes, and is refused: " + endless("/whole"))));
    EXPECT_EQ(heard, "");
}

TEST_F(RequestTest, IdsWrapAfterAThousand) {
    // An empty URL fails without a server but still uses up a number. The ids run from 1 to 1000,
    // then go to 0.
    for (int i = 0; i < 1000; ++i) RequestManager::GetText("", {});
    Finish();
    EXPECT_EQ(Request::getLastRequestID(), 1000);
    GetText("");
    EXPECT_EQ(Request::getLastRequestID(), 0);
}

TEST_F(RequestTest, TheOwnerDecidesOnRetriesAndTheFirstIsMarked) {
    // Being asked after a failure, this allows another attempt while the count is below 3, which
    // makes three requests.
    const auto twiceMore = [](Request& request) { request.Retry(request.retryCount() < 3); };
    EXPECT_EQ(
        GetJson(server.Serve("/api", {"", 408}), {.data = WebForm(), .retryConfirm = twiceMore}),
        "error 408");
    const auto seen = server.received();
    EXPECT_EQ(seen.at(0).body, "ZRI=1");
    // A repeat keeps the request's number and adds the marks of the first failure. The third body
    // equals the second, so a later failure doesn't renew them.
    EXPECT_THAT(seen.at(1).body, MatchesRegex("ZRI=1&FZE=1&FZERT=[0-9.]+&FZEUT=1750000000"));
    EXPECT_EQ(seen.at(2).body, seen.at(1).body);
}

TEST_F(RequestTest, UnlimitedRetriesWaitASecondUntilTheNetworkIsBack) {
    host.device().online = false;
    const Request& request =
        RequestManager::GetText(server.Serve("/text", {"hello"}), onText, onFailure, {.retry = -1});
    // With a second between them, attempts fall at 0, 1 and 2 s, which makes three after 2.5 s.
    // The limit of -1 keeps the request alive, so the reference is still good.
    RunSeconds(2.5);
    EXPECT_EQ(request.retryCount(), 3);
    host.device().online = true;
    EXPECT_EQ(Finish(), "hello");
}

TEST_F(RequestTest, RoundTripsAreLoggedOnRequest) {
    const std::string url = server.Serve("/api", {R"({"_tm":42})"});
    GetJson(url);
    EXPECT_EQ(RequestManager::GetLatency(), "");
    // Recording is off until asked for, so the call above has left nothing.
    RequestManager::useRecordRTT() = true;
    GetJson(url);
    RequestManager::AddLatency("a/b", 5, 0.2509F, 0);
    // Entries are joined by "@". The one added by hand has its 0.2509 s cut to 250 ms and its
    // slash escaped. Reading the list also empties it, as the next check shows.
    EXPECT_THAT(RequestManager::GetLatency(),
                MatchesRegex("1750000000,42,[0-9]+,http.*api@5,0,250,a%2Fb"));
    EXPECT_EQ(RequestManager::GetLatency(), "");

    // 2100 begins at second 4102444800, beyond 32 signed bits; both the device's time and the
    // server's must come through whole.
    host.SetCalendar(std::chrono::sys_days(std::chrono::year(2100) / 1 / 1));
    GetJson(server.Serve("/later", {R"({"_tm":4102444801})"}));
    EXPECT_THAT(RequestManager::GetLatency(), MatchesRegex("4102444800,4102444801,[0-9]+,http.*"));
}

TEST_F(RequestTest, ASilentServerTimesOut) {
    const auto exchange = host.network().Send(
        HttpMessage{.url = server.Serve("/slow", {"", 200, Never}), .timeout = 50ms});
    std::optional<NetworkAnswer> answer;
    // Poll gives nullopt while the exchange is running, and its one answer is kept for the check
    // below.
    RunUntil([&] { return (answer = exchange->Poll()).has_value(); });
    EXPECT_THAT(answer->error, HasSubstr("Timeout"));
}

TEST_F(RequestTest, KillingCancelingAndQuittingInMidRequestCallNobody) {
    const std::string url = server.Serve("/slow", {"late", 200, Never});
    // Three requests to a server that never answers: one is killed, one loses its owner, and the
    // third is left open for the end of the test.
    Request& killed = RequestManager::GetText(url, onText, onFailure);
    SceneObject& owner = SceneObject::Create("Owner");
    RequestUtil::ByteFor(owner, url, {}, AnswerLimit::BYTES, onText);
    RequestManager::GetText(url, onText, onFailure);
    RunUntil([&] { return server.received().size() == 3; });

    std::string lines;
    const int listener =
        Log::AddListener([&](const std::string& line, auto&&...) { lines += line; });
    killed.Kill();
    owner.DestroyNow();
    RunFrames(2);
    // The listener refers to a local string, so it must be gone before the test returns.
    Log::RemoveListener(listener);
    EXPECT_THAT(lines, HasSubstr("canceled"));
    EXPECT_EQ(LiveRequests(), 1);
    EXPECT_EQ(heard, "");
}

TEST_F(RequestTest, OnlyWholeTextsAreCachedAndThenNeverFetchedAgain) {
    const std::string url = server.Serve("/text", {"first", 200, Truncated});
    EXPECT_EQ(CachedText(url), "none");
    server.Serve("/text", {"first"});
    {
        const FullDisk fullDisk;
        // A cache that can't be written costs nothing but the caching: the caller still gets the
        // text.
        EXPECT_EQ(CachedText(url), "first");
    }
    EXPECT_FALSE(RequestUtil::IsCached(url));

    EXPECT_EQ(CachedText(url), "first");
    server.Serve("/text", {"second"});
    EXPECT_EQ(CachedText(url), "first");

    const std::string localPath = RequestUtil::GetCacheFilepath(url);
    // The path of a cached file may be given in place of a URL. It is read directly, without a
    // request and without a cached copy of its own.
    EXPECT_EQ(CachedText(localPath), "first");
    EXPECT_FALSE(RequestUtil::IsCachedFile(localPath));
    EXPECT_EQ(server.received().size(), 3);
}

TEST_F(RequestTest, OnlyASoundTextIsCachedAndACacheFileThatIsNotIsRemoved) {
    const std::string url = server.Serve("/text", {"rubbish"});
    const std::filesystem::path cacheFile = RequestUtil::GetCacheFilepath(url);
    EXPECT_EQ(CachedText(url), "rubbish");
    EXPECT_FALSE(exists(cacheFile));

    server.Serve("/text", {"fresh"});
    // An empty or oversized cache file is replaced by a download at once. A sound-sized one is
    // handed to the caller first; when that one refuses it, the file goes and the next call
    // downloads.
    for (const std::string& stale :
         {std::string(), std::string(AnswerLimit::TEXT + 1, 'a'), std::string("rubbish")}) {
        WriteFileWhole(cacheFile, stale);
        const std::string outcome = CachedText(url);
        EXPECT_EQ(outcome, stale == "rubbish" ? "rubbish" : "fresh");
        EXPECT_EQ(ReadFile(cacheFile), stale == "rubbish" ? std::nullopt : std::optional("fresh"));
    }
    EXPECT_EQ(CachedText(url), "fresh");
    EXPECT_EQ(server.received().size(), 4);
}

TEST_F(RequestTest, CallsAndDownloadsAnswerNullForAFailureAndReportTheDownloads) {
    AnalyticControl::Init({});
    const auto api = [this](const TestServer::Answer& answer) {
        RequestUtil::Api(
            server.Serve("/api", answer), WebForm().AddField("q", 1),
            [this](const JsonMap* map) { heard += map ? Json::Serialize(*map) : "null"; });
        return Finish();
    };
    EXPECT_EQ(api({R"({"a":2})"}), R"({"a":2})");
    EXPECT_EQ(api({R"({"error":"1"})"}), "null");
    EXPECT_EQ(api({"{}", 503}), "null");
    // One request for each call: even a 503 isn't repeated here.
    EXPECT_EQ(server.received().size(), 3);
    EXPECT_EQ(server.received().at(0).method, "POST");

    const auto bytes = [this](const TestServer::Answer& answer) {
        RequestUtil::Byte(
            server.Serve("/file", answer),
            [this](std::optional<std::string_view> body) { heard += body.value_or("null"); });
        return Finish();
    };
    // The body holds a zero byte, so its length must be carried along instead of being found by a
    // terminator.
    EXPECT_EQ(bytes({std::string("a\0b", 3)}), std::string("a\0b", 3));
    EXPECT_EQ(bytes({"", 404}), "null");
    EXPECT_THAT(ReadFile(dataFolder.path() / "analytics.jsonl").value_or(""),
                HasSubstr(R"("where":"500: RequestUtil.Byte: internal onFailure"})"));
}

TEST_F(RequestTest, PicturesAreShownAndCached) {
    const Image picture({3, 2}, {10, 200, 30, 255});
    const auto load = [&](const std::string& url) {
        auto& widget = SceneObject::Create("Picture").Add<TextureWidget>();
        RequestUtil::Texture(url, widget,
                             [this](bool isLoaded) { heard += isLoaded ? "yes" : "no"; });
        // The requests must be finished before the widget is read, as its texture is set along the
        // way.
        const std::string outcome = Finish();
        return std::pair(outcome, widget.mainTexture() && widget.mainTexture()->Read() == picture);
    };
    EXPECT_THAT(load(server.Serve("/a.png", {"rubbish"})), Pair("no", false));
    EXPECT_THAT(load(server.Serve("/a.png", {EncodePng(picture)})), Pair("yes", true));
    // The server would now fail, so this "yes" can come only from the cache. The rubbish before it
    // was not cached, or the second load would have failed.
    EXPECT_THAT(load(server.Serve("/a.png", {"", 500})), Pair("yes", true));

    const std::string url = server.Serve("/b.png", {EncodePng(picture)});
    // An empty cache file counts as absent: the picture is downloaded, and the load after that
    // uses the repaired cache.
    WriteFileWhole(RequestUtil::GetCacheFilepath(url), "");
    EXPECT_THAT(load(url), Pair("yes", true));
    EXPECT_THAT(load(url), Pair("yes", true));
    EXPECT_EQ(server.received().size(), 3);
}

TEST_F(RequestTest, RemoteLogLinesAndReportsWithoutANavigator) {
    auto& debug = SceneObject::Create("Debug").Add<DebugControl>();
    debug.gameId = "g";
    debug.url = server.Serve("/_upload.php", {""});
    DebugControl::LogWarning("hot");
    // The log call has no callback, so the arrival at the server is the only thing to wait for.
    RunUntil([&] { return server.received().size() == 1; });
    EXPECT_THAT(
        server.received()[0].body,
        MatchesRegex("_SL_=1&game_id=g&uid=[0-9a-f]{32}&aid=&time=1750000000&data=W%3A%20hot"));

    debug.Report("state", true,
                 [this](bool isAnswered) { heard = isAnswered ? "answered" : "empty"; });
    RunUntil([&] { return !heard.empty(); });
    // The exchange succeeds, but a report answered with an empty body counts as unanswered.
    EXPECT_EQ(heard, "empty");
    EXPECT_THAT(server.received().at(1).body, EndsWith("&time=1750000000&data=state"));
}

TEST(QueryString, IsDecodedOrRefused) {
    using RequestUtil::ParseQueryString;
    EXPECT_THAT(ParseQueryString("", false), IsEmpty());
    // A leading "?" is skipped and a pair is split at its first "=", so the value may hold
    // another. With true the later "b" replaces the earlier one; malformed escapes and plus signs
    // stay as they are.
    EXPECT_THAT(ParseQueryString("?a=x%20y=&b=1&b=%zz%4&c=1+2", true),
                ElementsAre(Pair("a", "x y="), Pair("b", "%zz%4"), Pair("c", "1+2")));
    // With false a repeated name is refused. A part without "=" is refused as well, and that
    // includes the empty part after a trailing "&" or a lone "?".
    for (const char* query : {"?", "a=1&", "a", "a=1&a=2"}) {
        EXPECT_THROW(ParseQueryString(query, false), FormatError) << query;
    }
}

}  // namespace
}  // namespace Tarvo

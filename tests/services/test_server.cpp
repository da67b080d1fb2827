/*
 * Runs an httplib server on its own thread and hands each GET or POST to `State::Respond`, which
 * records it and then answers as told. The test's thread sets answers and reads records while
 * server threads use them, so both sit behind one mutex. The `ended` future is how the destructor
 * reaches handlers that hold a connection open.
 */
#include "services/test_server.h"

#include <future>

#include <httplib.h>

namespace Tarvo {

struct TestServer::State {
    void Respond(const httplib::Request& request, httplib::Response& response, Received seen) {
        seen.method = request.method;
        seen.path = request.path;
        seen.headers.assign(request.headers.begin(), request.headers.end());
        std::unique_lock lock(mutex);
        received.push_back(std::move(seen));
        // The answer is copied, because Serve may replace it once the lock is gone. The lock is
        // released before any waiting, or a request that gets no answer would block Serve,
        // received() and the other requests.
        const Answer answer =
            answers.contains(request.path) ? answers[request.path] : Answer{"", 404};
        lock.unlock();

        response.status = answer.status;
        if (answer.delivery == Delivery::Never) ended.wait();
        if (answer.delivery == Delivery::Endless) {
            return response.set_chunked_content_provider(
                "text/plain", [answer, ended = ended](size_t, httplib::DataSink& sink) {
                    using namespace std::chrono;
                    // A wait of zero seconds only asks whether the end has come; returning false
                    // stops the chunks.
                    return ended.wait_for(0s) != std::future_status::ready &&
                           sink.write(answer.body.data(), answer.body.size());
                });
        }
        if (answer.delivery != Delivery::Truncated)
            return response.set_content(answer.body, "text/plain");
        // The full length is declared but half is sent, such as 5 bytes of 10, and false then
        // breaks off the transfer.
        response.set_content_provider(answer.body.size(), "text/plain",
                                      [answer](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write(answer.body.data(), answer.body.size() / 2);
                                          return false;
                                      });
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::promise<void> end;
    std::shared_future<void> ended = end.get_future();
    std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::vector<Received> received;
};

namespace {

TestServer::Received ReadBody(const httplib::Request& request, const httplib::ContentReader& read) {
    TestServer::Received seen;
    // Bytes belong to the part announced last. Without any part they are a plain body.
    const auto onBytes = [&](const char* bytes, size_t count) {
        (seen.parts.empty() ? seen.body : seen.parts.back().second).append(bytes, count);
        return true;
    };
    const auto onPart = [&](const httplib::MultipartFormData& part) {
        seen.parts.emplace_back(part.name + (part.filename.empty() ? "" : "/" + part.filename), "");
        return true;
    };
    request.is_multipart_form_data() ? read(onPart, onBytes) : read(onBytes);
    return seen;
}

}  // namespace

std::string TestServer::Received::Header(const std::string& name) const {
    const auto found = std::ranges::find(headers, name, &HttpHeaders::value_type::first);
    return found == headers.end() ? "" : found->second;
}

TestServer::TestServer() : state_(std::make_unique<State>()) {
    using namespace httplib;
    // Keeps HTTP clients that honour this variable from sending loopback requests to a proxy.
    setenv("no_proxy", "127.0.0.1", 1);
    State& state = *state_;
    state.server.Get(".*", [&state](const Request& request, Response& response) {
        state.Respond(request, response, {});
    });
    state.server.Post(
        ".*", [&state](const Request& request, Response& response, const ContentReader& read) {
            state.Respond(request, response, ReadBody(request, read));
        });
    state.port = state.server.bind_to_any_port("127.0.0.1");
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    // The port was bound before the thread started, so it is known by now. Waiting for the server
    // to run keeps the destructor from stopping one that has not begun.
    StepUntil([] {}, [&state] { return state.server.is_running(); });
}

TestServer::~TestServer() {
    // Handlers waiting on `ended` must be let go first, or the thread could not finish and join()
    // would hang.
    state_->end.set_value();
    state_->server.stop();
    state_->thread.join();
}

std::string TestServer::Serve(const std::string& path, Answer answer) {
    const std::lock_guard lock(state_->mutex);
    state_->answers[path] = std::move(answer);
    return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

std::vector<TestServer::Received> TestServer::received() const {
    const std::lock_guard lock(state_->mutex);
    return state_->received;
}

}  // namespace Tarvo

#pragma once

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/host/network.h"

namespace Tarvo {

/// A real HTTP server on loopback that answers as it is told to and keeps what it received.
class TestServer {
public:
    enum class Delivery {
        Whole,
        /// The connection ends in the middle of the body.
        Truncated,
        /// Nothing comes until the server ends.
        Never,
        /// The body comes again and again, in chunks of no declared length, until the server ends.
        Endless,
    };

    struct Answer {
        std::string body;
        int status = 200;
        Delivery delivery = Delivery::Whole;
    };

    struct Received {
        std::string method;
        std::string path;
        HttpHeaders headers;
        /// As on the wire, unless it was a multipart body.
        std::string body;
        /// A multipart body's names and contents. A file's name follows its field's after a "/".
        HttpHeaders parts;

        std::string Header(const std::string& name) const;
    };

    TestServer();
    ~TestServer();

    /// Sets the answer for a path, and gives its address. Other paths answer 404.
    std::string Serve(const std::string& path, Answer answer);
    std::vector<Received> received() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Calls `step` until `isDone`, leaving the servers real time to answer.
void StepUntil(const auto& step, const auto& isDone) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + seconds(30);
    while (!isDone()) {
        if (steady_clock::now() > deadline) throw std::runtime_error("Waited in vain");
        step();
        std::this_thread::sleep_for(milliseconds(1));
    }
}

}  // namespace Tarvo

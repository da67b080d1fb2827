#include "platform/system/process.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/file_descriptor.h"

namespace Tarvo {
namespace {

struct Pipe {
    Pipe() {
        std::array<int, 2> ends{};
        if (pipe2(ends.data(), O_CLOEXEC) != 0) {
            throw std::system_error(errno, std::generic_category(), "Cannot open a pipe");
        }
        reader = FileDescriptor(ends[0]);
        writer = FileDescriptor(ends[1]);
    }

    FileDescriptor reader;
    FileDescriptor writer;
};

/// The child's `stream` is `end` or, where that is none, dropped.
void Redirect(posix_spawn_file_actions_t& actions, int stream, const FileDescriptor& end) {
    if (end.get() >= 0) {
        posix_spawn_file_actions_adddup2(&actions, end.get(), stream);
    } else {
        posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", O_WRONLY, 0);
    }
}

/// Takes the writing ends, so that they are closed here once the child has its copies.
pid_t Spawn(std::string program, std::vector<std::string> arguments,
            FileDescriptor output = FileDescriptor(), FileDescriptor errors = FileDescriptor()) {
    std::vector<char*> words{program.data()};
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    Redirect(actions, STDOUT_FILENO, output);
    Redirect(actions, STDERR_FILENO, errors);
    pid_t child = 0;
    const int error = posix_spawnp(&child, words[0], &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "Cannot run " + program);
    return child;
}

/// Appends what is waiting on `stream`, and takes the stream out of the poll at its end.
void ReadReady(pollfd& stream, std::string& text) {
    if (stream.revents == 0) return;
    std::array<char, 16384> buffer{};
    const ssize_t count = read(stream.fd, buffer.data(), buffer.size());
    if (count > 0) {
        text.append(buffer.data(), std::size_t(count));
    } else if (count == 0 || errno != EINTR) {
        stream.fd = -1;
    }
}

/// Reads both pipes together: a program that fills one would otherwise never close the other.
ProgramOutput Drain(const FileDescriptor& output, const FileDescriptor& errors) {
    ProgramOutput result;
    std::array<pollfd, 2> streams{{{output.get(), POLLIN}, {errors.get(), POLLIN}}};
    while (streams[0].fd >= 0 || streams[1].fd >= 0) {
        if (poll(streams.data(), streams.size(), -1) < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), "Cannot read from a program");
        }
        ReadReady(streams[0], result.output);
        ReadReady(streams[1], result.errors);
    }
    return result;
}

}  // namespace

ProgramOutput RunProcess(const std::string& program, const std::vector<std::string>& arguments) {
    Pipe output;
    Pipe errors;
    const pid_t child =
        Spawn(program, arguments, std::move(output.writer), std::move(errors.writer));
    ProgramOutput result = Drain(output.reader, errors.reader);
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) continue;
    return result;
}

StartedProcess::StartedProcess(const std::string& program,
                               const std::vector<std::string>& arguments)
    : child_(Spawn(program, arguments)) {}

std::optional<int> StartedProcess::Poll() {
    if (code_) return code_;
    int status = 0;
    pid_t ended = 0;
    while ((ended = waitpid(child_, &status, WNOHANG)) < 0 && errno == EINTR) continue;
    if (ended == 0) return std::nullopt;
    // Should another have taken its status, nothing is known to have failed.
    if (ended < 0) return code_ = 0;
    return code_ = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

std::chrono::milliseconds ProcessAge() {
    // The start time is the 22nd field of the process's status line, after a name in brackets
    // that may hold spaces.
    std::ifstream file("/proc/self/stat");
    const std::string status((std::istreambuf_iterator<char>(file)), {});
    const std::size_t nameEnd = status.rfind(')');
    if (nameEnd == std::string::npos) return {};
    std::istringstream fields(status.substr(nameEnd + 1));
    std::string field;
    for (int index = 3; index < 22; ++index) fields >> field;
    long long startTicks = 0;
    fields >> startTicks;
    timespec sinceBoot{};
    clock_gettime(CLOCK_BOOTTIME, &sinceBoot);
    const double started = double(startTicks) / double(sysconf(_SC_CLK_TCK));
    const double now = double(sinceBoot.tv_sec) + double(sinceBoot.tv_nsec) * 1e-9;
    return std::chrono::milliseconds(std::lround((now - started) * 1000));
}

}  // namespace Tarvo

#include "platform/files/analytics_file.h"

#include <cerrno>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace Tarvo {
namespace {

namespace fs = std::filesystem;

fs::filesystem_error Failure(const fs::path& file) {
    return {"Cannot write", file,
            std::error_code(errno != 0 ? errno : EIO, std::generic_category())};
}

/// Why the record could not be written, for the log.
std::string Reason(const fs::filesystem_error& error) {
    if (const auto* kind = dynamic_cast<const NotPlainFileError*>(&error)) {
        return fmt::format("{} is {}, not a plain file", error.path1().string(), kind->kind());
    }
    return fmt::format("{}: {}", error.path1().string(), error.code().message());
}

}  // namespace

void AnalyticsFile::Append(std::string_view record) {
    std::unique_lock lock(mutex_);
    std::optional<std::string> failure;
    try {
        Write(record);
    } catch (const fs::filesystem_error& error) {
        failure = Reason(error);
        // The next record opens the file afresh, so that it is written once the disk allows.
        file_ = FileDescriptor();
    }
    const bool wasFailing = std::exchange(hasFailed_, failure.has_value());
    lock.unlock();
    if (failure && !wasFailing) {
        Log::Warning("Cannot write the events: {}. They are lost until it can be written",
                     *failure);
    } else if (!failure && wasFailing) {
        Log::Info("{} is written again", path_.string());
    }
}

void AnalyticsFile::Write(std::string_view record) {
    std::string line;
    if (file_.get() < 0) {
        Open();
        // A write that failed, here or in an earlier run, may have left part of a line, which
        // must not swallow the next one.
        if (size_ > 0 && !EndsLine()) line = '\n';
    }
    if (size_ + line.size() + record.size() >= FULL_SIZE) {
        SetAside();
        Open();
        line.clear();
    }
    line.append(record).append("\n");
    errno = 0;
    if (write(file_.get(), line.data(), line.size()) != ssize_t(line.size())) throw Failure(path_);
    size_ += line.size();
}

void AnalyticsFile::Open() {
    file_ = OpenPlainFile(path_, O_APPEND);
    struct stat status {};
    if (fstat(file_.get(), &status) != 0) throw Failure(path_);
    size_ = std::uintmax_t(status.st_size);
}

void AnalyticsFile::SetAside() {
    const fs::path older = path_.parent_path() / "analytics.1.jsonl";
    RequirePlainFileOrNothing(older);
    file_ = FileDescriptor();
    fs::rename(path_, older);
}

bool AnalyticsFile::EndsLine() const {
    char last = 0;
    return pread(file_.get(), &last, 1, off_t(size_ - 1)) != 1 || last == '\n';
}

}  // namespace Tarvo

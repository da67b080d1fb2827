#include "platform/files/analytics_file.h"

#include <utility>

#include "engine/base/log.h"

namespace Tarvo {

void AnalyticsFile::Append(std::string_view record) {
    std::unique_lock lock(mutex_);
    const bool isWritten = Write(record);
    // The next record opens the file afresh, so that it is written once the disk allows.
    if (!isWritten) file_ = std::ofstream();
    const bool wasFailing = std::exchange(hasFailed_, !isWritten);
    lock.unlock();
    if (!isWritten && !wasFailing) {
        Log::Warning("Cannot write {}: events are lost until it can be", path_.string());
    } else if (isWritten && wasFailing) {
        Log::Info("{} is written again", path_.string());
    }
}

bool AnalyticsFile::Write(std::string_view record) {
    std::error_code error;
    bool needsLineEnd = false;
    if (!file_.is_open()) {
        size_ = std::filesystem::file_size(path_, error);
        if (error) size_ = 0;
        // A write that failed, here or in an earlier run, may have left part of a line, which
        // must not swallow the next one.
        needsLineEnd = size_ > 0 && !EndsLine();
    }
    if (size_ + record.size() >= FULL_SIZE) {
        file_.close();
        std::filesystem::rename(path_, path_.parent_path() / "analytics.1.jsonl", error);
        if (error) return false;
        size_ = 0;
    }
    if (!file_.is_open()) file_.open(path_, std::ios::app);
    if (needsLineEnd) file_ << '\n';
    size_ += record.size() + 1 + (needsLineEnd ? 1 : 0);
    return static_cast<bool>(file_ << record << std::endl);
}

bool AnalyticsFile::EndsLine() const {
    std::ifstream file(path_, std::ios::binary | std::ios::ate);
    if (!file || file.tellg() <= 0) return true;
    file.seekg(-1, std::ios::end);
    return file.get() == '\n';
}

}  // namespace Tarvo

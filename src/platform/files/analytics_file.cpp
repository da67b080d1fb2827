#include "platform/files/analytics_file.h"

#include "engine/base/log.h"

namespace Tarvo {

void AnalyticsFile::Append(std::string_view record) {
    std::unique_lock lock(mutex_);
    if (hasFailed_ || Write(record)) return;
    hasFailed_ = true;
    lock.unlock();
    Log::Warning("Cannot write {}: no more events are recorded", path_.string());
}

bool AnalyticsFile::Write(std::string_view record) {
    std::error_code error;
    if (!file_.is_open()) {
        size_ = std::filesystem::file_size(path_, error);
        if (error) size_ = 0;
    }
    if (size_ + record.size() >= FULL_SIZE) {
        file_.close();
        std::filesystem::rename(path_, path_.parent_path() / "analytics.1.jsonl", error);
        if (error) return false;
        size_ = 0;
    }
    if (!file_.is_open()) file_.open(path_, std::ios::app);
    size_ += record.size() + 1;
    return static_cast<bool>(file_ << record << std::endl);
}

}  // namespace Tarvo

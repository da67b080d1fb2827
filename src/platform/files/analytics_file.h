#pragma once

#include <filesystem>
#include <mutex>

#include "engine/base/file_descriptor.h"
#include "engine/host/analytics_sink.h"

namespace Tarvo {

/// Keeps the records in `analytics.jsonl`, which becomes `analytics.1.jsonl` when it is full. A
/// file that cannot be written costs one line in the log, and is tried again with each record. Like
/// the store, it writes plain files alone: a named pipe or a folder under either name is left as it
/// is, and the records are dropped.
class AnalyticsFile final : public AnalyticsSink {
public:
    static constexpr std::uintmax_t FULL_SIZE = 1 << 20;

    explicit AnalyticsFile(const std::filesystem::path& folder)
        : path_(folder / "analytics.jsonl") {}

    /// What the dependency check answers, at once: a file needs nothing but itself.
    int dependencyStatus = 0;

    void Append(std::string_view record) override;
    void CheckAndFixDependencies(std::function<void(int status)> onDone) override {
        onDone(dependencyStatus);
    }

private:
    /// Throws `std::filesystem::filesystem_error`.
    void Write(std::string_view record);
    void Open();
    void SetAside();
    bool EndsLine() const;

    std::filesystem::path path_;
    std::mutex mutex_;
    FileDescriptor file_;
    std::uintmax_t size_ = 0;
    bool hasFailed_ = false;
};

}  // namespace Tarvo

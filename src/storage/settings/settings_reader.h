#pragma once

#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/json/json_value.h"

namespace Tarvo {

/// Copies the entries of a JSON object into fields. A field whose entry is absent keeps its value;
/// an entry that does not suit its field throws SettingsError with its name.
class SettingsReader {
public:
    static constexpr int LOWEST = std::numeric_limits<int>::min();
    static constexpr int HIGHEST = std::numeric_limits<int>::max();

    explicit SettingsReader(JsonMap entries) : entries_(std::move(entries)) {}

    void Read(std::string_view name, bool& field);
    void Read(std::string_view name, int& field, int min = LOWEST, int max = HIGHEST);
    void Read(std::string_view name, float& field, float min);
    void Read(std::string_view name, std::string& field);
    /// A list of at least one number.
    void Read(std::string_view name, std::vector<int>& field, int min, int max = HIGHEST);

    /// A text of exactly `size` bytes.
    void ReadBytes(std::string_view name, std::string& field, size_t size);
    /// A composite format that takes one argument and pads it to no width beyond its placeholder.
    void ReadFormat(std::string_view name, std::string& field);

    /// For a rule that ties entries together: refuses `name` unless `holds`.
    void Require(bool holds, std::string_view name, std::string_view expected) const;

    /// To be called last: refuses an entry that nothing has asked for.
    void RefuseUnknownNames() const;

private:
    const JsonValue* Take(std::string_view name);

    JsonMap entries_;
    std::set<std::string, std::less<>> known_;
};

}  // namespace Tarvo

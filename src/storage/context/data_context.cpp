/*
 * Keeps providers under text keys and passes new values on to them. `SetData` finds its provider
 * through the virtual `GetData`, so a subclass that overrides the look-up redirects writes as
 * well.
 */
#include "storage/context/data_context.h"

namespace Tarvo {

void DataContext::AddData(std::string_view type, std::shared_ptr<IDataProvider> dataProvider,
                          bool updateValueIfExists) {
    // Only the value of the new provider is used here; the caller's pointer is then not the
    // registered one, and listeners added to it hear nothing from this key.
    if (updateValueIfExists && data_.contains(type)) return SetData(type, dataProvider->Value());
    data_[std::string(type)] = std::move(dataProvider);
}

std::shared_ptr<IDataProvider> DataContext::GetData(std::string_view type) const {
    const auto found = data_.find(type);
    return found == data_.end() ? nullptr : found->second;
}

void DataContext::SetData(std::string_view type, const DataValue& value) {
    if (const auto provider = GetData(type)) provider->SetValue(value);
}

void DataContext::Start() {
    Init();
    // Comes after `Init`, so whoever reads `context()` finds the keys registered.
    GameState<Latest>().context = this;
}

}  // namespace Tarvo

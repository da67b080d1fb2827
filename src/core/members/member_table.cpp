#include "core/members/member_table.h"

#include <map>
#include <typeindex>

namespace Tarvo {

MemberTable& MemberTable::Of(const std::type_info& type) {
    static std::map<std::type_index, MemberTable> tables;
    return tables[type];
}

std::vector<ObjectView::Aspect> ObjectView::Aspects() const {
    std::vector<Aspect> all = aspects_;
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (const MemberTable::Base& base : MemberTable::Of(*all[i].type).bases) {
            all.push_back({base.type, base.within(all[i].address)});
        }
    }
    return all;
}

}  // namespace Tarvo

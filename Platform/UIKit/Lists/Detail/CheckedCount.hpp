#pragma once

#include <cstdint>
#include <string_view>

namespace UIKit::detail {

// A count a data source answered. A negative one is a programming error (a precondition that
// names the list, what was counted and the section; -1 for none); where the precondition
// handler returns, it counts as 0.
int64_t checkedCount(int64_t count, std::string_view list, std::string_view what, int64_t section);

} // namespace UIKit::detail

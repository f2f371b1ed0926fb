#pragma once

#include "Platform/Foundation/Values/IndexPath.hpp"

#include <optional>

namespace UIKit {
class UITableView;
}

// Small table-view helpers of list screens.
namespace TesselAppBase {

// The last row of the last section; none when there is no section or the last one is empty
// (earlier sections are not searched).
std::optional<Foundation::IndexPath> lastIndexPath(UIKit::UITableView& tableView);

// Refits the table header's height to its content at the table's width and assigns it again, so
// the rows move below it; nothing when there is no header or its height already fits.
void updateHeaderHeight(UIKit::UITableView& tableView);

// Reloads all rows inside a cross-dissolve transition of the table.
void reloadDataAnimated(UIKit::UITableView& tableView);

} // namespace TesselAppBase

#pragma once

#include "Platform/Foundation/Values/IndexPath.hpp"

#include <cstdint>
#include <memory>

namespace UIKit {

class UITableView;
class UITableViewCell;

// Tells a table what it shows; held weakly. Counts are asked again on reloadData; a cell is
// asked for each time its row comes into view, and should come from
// UITableView::dequeueReusableCell.
class UITableViewDataSource {
public:
    virtual ~UITableViewDataSource() = default;

    virtual int64_t numberOfSections(UITableView& tableView) {
        (void)tableView;
        return 1;
    }
    virtual int64_t tableViewNumberOfRowsInSection(UITableView& tableView, int64_t section) = 0;
    virtual std::shared_ptr<UITableViewCell> tableViewCellForRowAt(UITableView& tableView,
                                                                   const Foundation::IndexPath& indexPath) = 0;
};

} // namespace UIKit

#pragma once

#include "Platform/Foundation/Values/IndexPath.hpp"
#include "Platform/UIKit/ScrollView/UIScrollViewDelegate.hpp"

#include <cstdint>
#include <memory>
#include <optional>

namespace UIKit {

class UITableView;
class UIView;

// Hears a table's selections and supplies its section headers and footers; held weakly. Also
// the table's scroll-view delegate. Every member has the platform's default.
//
// A tap on a row goes: tableViewWillSelectRowAt (which may redirect or refuse it), then
// tableViewDidDeselectRowAt for the row selected before, then tableViewDidSelectRowAt.
// selectRow and deselectRow in code tell the delegate nothing.
class UITableViewDelegate : public UIScrollViewDelegate {
public:
    virtual std::optional<Foundation::IndexPath> tableViewWillSelectRowAt(UITableView& tableView,
                                                                          const Foundation::IndexPath& indexPath) {
        (void)tableView;
        return indexPath;
    }
    virtual void tableViewDidSelectRowAt(UITableView& tableView, const Foundation::IndexPath& indexPath) {
        (void)tableView;
        (void)indexPath;
    }
    virtual void tableViewDidDeselectRowAt(UITableView& tableView, const Foundation::IndexPath& indexPath) {
        (void)tableView;
        (void)indexPath;
    }
    // Asked each time the section's header (footer) comes into view; none shows nothing there.
    // A UITableViewHeaderFooterView from dequeueReusableHeaderFooterView is reused afterwards.
    virtual std::shared_ptr<UIView> tableViewViewForHeaderInSection(UITableView& tableView, int64_t section) {
        (void)tableView;
        (void)section;
        return nullptr;
    }
    virtual std::shared_ptr<UIView> tableViewViewForFooterInSection(UITableView& tableView, int64_t section) {
        (void)tableView;
        (void)section;
        return nullptr;
    }
};

} // namespace UIKit

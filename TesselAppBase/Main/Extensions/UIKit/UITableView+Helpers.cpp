/*
 * Finds a table's last row, refits its header and reloads it with a fade. The three helpers are
 * independent and keep no state between calls; each works on the table it is given.
 */
#include "TesselAppBase/Main/Extensions/UIKit/UITableView+Helpers.hpp"

#include "Platform/UIKit/Lists/UITableView.hpp"
#include "Platform/UIKit/View/UILayoutPriority.hpp"
#include "Platform/UIKit/View/UIView.hpp"

#include <memory>

namespace TesselAppBase {

namespace {
constexpr double reloadDataAnimationDuration = 0.35;
} // namespace

std::optional<Foundation::IndexPath> lastIndexPath(UIKit::UITableView& tableView) {
    const int64_t sections = tableView.numberOfSections();
    if (sections <= 0) return std::nullopt;
    const int64_t rows = tableView.numberOfRows(sections - 1);
    if (rows <= 0) return std::nullopt;
    // Counts become zero-based indexes: two sections, the last with five rows, give row 4 of
    // section 1.
    return Foundation::IndexPath::forRow(rows - 1, sections - 1);
}

void updateHeaderHeight(UIKit::UITableView& tableView) {
    const std::shared_ptr<UIKit::UIView> header = tableView.tableHeaderView();
    if (!header) return;
    const CoreGraphics::CGSize target{tableView.bounds().size.width,
                                      UIKit::UIView::layoutFittingCompressedSize().height};
    // The width is required and the height only a weak wish, so the content keeps the table's
    // width and grows as tall as its constraints ask.
    const CoreGraphics::CGSize fitted = header->systemLayoutSizeFitting(target, UIKit::UILayoutPriority::required(),
                                                                        UIKit::UILayoutPriority::defaultLow());
    CoreGraphics::CGRect frame = header->frame();
    // Stops before the reassignment when nothing changed, so repeated calls, such as from a layout
    // pass, do not set off more layout.
    if (fitted.height == frame.size.height) return;
    frame.size.height = fitted.height;
    header->setFrame(frame);
    // The table takes the header's height when the header is assigned; a new frame alone would not
    // move the rows.
    tableView.setTableHeaderView(header);
}

void reloadDataAnimated(UIKit::UITableView& tableView) {
    // Held weakly so the block does not keep the table alive. The shared owner is known as a
    // UIResponder, hence the cast back, which is valid because the pointer came from a
    // UITableView.
    std::weak_ptr<UIKit::UIResponder> weak = tableView.weak_from_this();
    UIKit::UIView::transition(tableView, reloadDataAnimationDuration, UIKit::UIViewAnimationOptions::transitionCrossDissolve(),
                              [weak] {
                                  if (const auto table = std::static_pointer_cast<UIKit::UITableView>(weak.lock())) {
                                      table->reloadData();
                                  }
                              });
}

} // namespace TesselAppBase

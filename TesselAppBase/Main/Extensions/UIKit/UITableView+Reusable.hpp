#pragma once

#include "Platform/Foundation/Values/IndexPath.hpp"
#include "Platform/UIKit/Lists/UITableView.hpp"
#include "Platform/UIKit/Lists/UITableViewCell.hpp"
#include "Platform/UIKit/Lists/UITableViewHeaderFooterView.hpp"
#include "Platform/UIKit/View/UIView.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/DequeueFailure.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/ReuseIdentifier.hpp"

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

// Cells and header-footer views registered and dequeued by their class alone, under the class's
// reuse identifier. A dequeue that yields another class (or, for header-footer views, nothing) is
// a programming error: the reason goes to the crash reporter's log, then the process stops.
namespace TesselAppBase {

namespace detail {
using TableCellCheck = bool (*)(const UIKit::UITableViewCell& cell);
[[noreturn]] void failTableViewCellDequeue(UIKit::UITableView& tableView, std::string_view identifier,
                                           const Foundation::IndexPath& indexPath, std::string_view typeName,
                                           TableCellCheck isOfType);
} // namespace detail

template <std::derived_from<UIKit::UITableViewCell> Cell>
void register_(UIKit::UITableView& tableView) {
    tableView.registerClass<Cell>(std::string(reuseIdentifier<Cell>()));
}

// The table builds header-footer views of its own class only.
template <std::derived_from<UIKit::UITableViewHeaderFooterView> View>
void registerForHeaderFooter(UIKit::UITableView& tableView) {
    tableView.registerHeaderFooterClass<View>(std::string(reuseIdentifier<View>()));
}

template <std::derived_from<UIKit::UITableViewCell> Cell>
std::shared_ptr<Cell> dequeueReusableCell(UIKit::UITableView& tableView, const Foundation::IndexPath& indexPath) {
    const std::string_view identifier = reuseIdentifier<Cell>();
    if (auto cell = std::dynamic_pointer_cast<Cell>(tableView.dequeueReusableCell(identifier, indexPath))) return cell;
    detail::failTableViewCellDequeue(tableView, identifier, indexPath, Base::unqualifiedTypeName<Cell>(),
                                     [](const UIKit::UITableViewCell& cell) {
                                         return dynamic_cast<const Cell*>(&cell) != nullptr;
                                     });
}

template <std::derived_from<UIKit::UIView> View>
std::shared_ptr<View> dequeueReusableHeaderFooterView(UIKit::UITableView& tableView) {
    const std::string_view identifier = reuseIdentifier<View>();
    if (auto view = std::dynamic_pointer_cast<View>(tableView.dequeueReusableHeaderFooterView(identifier))) return view;
    detail::failDequeue("header footer view", identifier, nullptr);
}

} // namespace TesselAppBase

#pragma once

#include "Platform/UIKit/Color/UIColor.hpp"
#include "Platform/UIKit/StackView/UIStackView.hpp"

#include <memory>
#include <vector>

namespace TesselAppBase {

// UIStackView(arrangedSubviews:alignment:).
std::shared_ptr<UIKit::UIStackView> makeUIStackView(std::vector<std::shared_ptr<UIKit::UIView>> arrangedSubviews,
                                                    UIKit::UIStackView::Alignment alignment);

// Every arranged view leaves the arranged list, in order, then its superview. Views the stack
// holds without arranging them (a background view) stay.
void removeAllSubviews(UIKit::UIStackView& stackView);

// Appends each view as an arranged view, in list order.
void addArrangedSubviews(UIKit::UIStackView& stackView, const std::vector<std::shared_ptr<UIKit::UIView>>& views);

// A plain view of the colour (transparent without one) behind everything, pinned to the stack's
// edges, not arranged. Each call adds another.
void addBackgroundView(UIKit::UIStackView& stackView, const UIKit::UIColorRef& color);

} // namespace TesselAppBase

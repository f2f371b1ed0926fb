/*
 * Builds, fills and empties stack views, and gives them a coloured backdrop. The code keeps apart
 * a stack's two lists: arranged views, which it lays out, and plain subviews, which it only holds.
 */
#include "TesselAppBase/Main/Extensions/UIKit/UIStackView+Utils.hpp"

#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Layout/NSLayoutXAxisAnchor.hpp"
#include "Platform/UIKit/Layout/NSLayoutYAxisAnchor.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/NSLayoutConstraint+Edges.hpp"

#include <utility>

namespace TesselAppBase {

std::shared_ptr<UIKit::UIStackView> makeUIStackView(std::vector<std::shared_ptr<UIKit::UIView>> arrangedSubviews,
                                                    UIKit::UIStackView::Alignment alignment) {
    auto stackView = UIKit::make<UIKit::UIStackView>(std::move(arrangedSubviews));
    stackView->setAlignment(alignment);
    return stackView;
}

void removeAllSubviews(UIKit::UIStackView& stackView) {
    // A copy: the arranged list shrinks as we go.
    const std::vector<std::shared_ptr<UIKit::UIView>> arranged = stackView.arrangedSubviews();
    for (const auto& view : arranged) stackView.removeArrangedSubview(view);
    // Leaving the arranged list does not take a view out of the hierarchy, so without this second
    // pass the views would stay on screen.
    for (const auto& view : arranged) view->removeFromSuperview();
}

void addArrangedSubviews(UIKit::UIStackView& stackView, const std::vector<std::shared_ptr<UIKit::UIView>>& views) {
    for (const auto& view : views) stackView.addArrangedSubview(view);
}

void addBackgroundView(UIKit::UIStackView& stackView, const UIKit::UIColorRef& color) {
    auto background = UIKit::make<UIKit::UIView>();
    if (color) background->setBackgroundColor(color);
    // Otherwise constraints made from the autoresizing mask would conflict with the edge
    // constraints.
    background->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Must come before the activation below: constraints between two views need a common ancestor.
    // Index 0 is the back of the subview order.
    stackView.insertSubview(background, 0);
    UIKit::NSLayoutConstraint::activate(edgeConstraints(*background, stackView));
}

} // namespace TesselAppBase

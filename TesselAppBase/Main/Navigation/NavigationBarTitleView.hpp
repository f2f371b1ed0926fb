#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/UIKit/Color/UIColor.hpp"
#include "Platform/UIKit/View/UIView.hpp"

#include <memory>
#include <string>

namespace LumoCore {
class LumoLabel;
}

namespace TesselAppBase {

// A navigation item's title view: one label with the title in the bar-title style, at the
// standard text size whatever the user chose, in the screen's colour. Title and colour are fixed
// at creation; only the content's opacity changes afterwards, so a screen can fade the title
// without touching the view's own alpha. Made with UIKit::make<NavigationBarTitleView>(title,
// colour); main thread only.
class NavigationBarTitleView : public UIKit::UIView {
public:
    NavigationBarTitleView(const std::string& title, UIKit::UIColorRef titleTextColor);
    ~NavigationBarTitleView() override;

    // The label's alpha; the view's own alpha stays as it is.
    CoreGraphics::CGFloat contentAlpha() const;
    void setContentAlpha(CoreGraphics::CGFloat alpha);

    // A view still at the zero frame takes the new superview's bounds (zero without one), so a
    // title view set without a size fills the bar's title area; a sized one keeps its frame.
    void willMoveToSuperview(const std::shared_ptr<UIKit::UIView>& newSuperview) override;

protected:
    void setUp() override;

private:
    void addComponents();
    void layoutComponents();

    std::shared_ptr<LumoCore::LumoLabel> titleLabel_;
};

} // namespace TesselAppBase

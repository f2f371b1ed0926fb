#pragma once

#include "Platform/CoreGraphics/CGSize.hpp"
#include "Platform/UIKit/Controls/UIActivityIndicatorViewStyle.hpp"
#include "Platform/UIKit/Color/UIColor.hpp"
#include "Platform/UIKit/View/UIView.hpp"

namespace UIKit {

// A spinner (headless: animating is a flag). Made with UIKit::make<UIActivityIndicatorView>(style);
// main thread only. While hidesWhenStopped is on (the default) the view is hidden whenever it is
// not animating, so a new indicator is hidden until it starts.
class UIActivityIndicatorView : public UIView {
public:
    using Style = UIActivityIndicatorViewStyle;

    explicit UIActivityIndicatorView(Style style = Style::medium);
    explicit UIActivityIndicatorView(const CoreGraphics::CGRect& frame);
    ~UIActivityIndicatorView() override;

    Style style() const { return style_; }
    void setStyle(Style style);
    // Grey by default for the medium and large styles, white for the older white ones; null
    // brings the style's colour back.
    const UIColorRef& color() const { return color_; }
    void setColor(UIColorRef color);

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return animating_; }
    bool hidesWhenStopped() const { return hidesWhenStopped_; }
    void setHidesWhenStopped(bool hides);

    // 20 x 20 points for the medium styles, 37 x 37 for the large ones.
    CoreGraphics::CGSize intrinsicContentSize() const override;
    CoreGraphics::CGSize sizeThatFits(CoreGraphics::CGSize size) const override;

private:
    UIColorRef styleColor() const;
    void applyHiddenRule();

    Style style_;
    UIColorRef color_;
    bool explicitColor_ = false;
    bool animating_ = false;
    bool hidesWhenStopped_ = true;
};

} // namespace UIKit

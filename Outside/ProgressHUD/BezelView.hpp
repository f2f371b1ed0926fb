#pragma once

#include "Outside/ProgressHUD/BackgroundStyle.hpp"
#include "Platform/UIKit/Color/UIColor.hpp"
#include "Platform/UIKit/View/UIView.hpp"

namespace ProgressHUD {

// The panel behind a HUD's content. Its background colour is the bezel colour in either style.
// Made with UIKit::make<BezelView>(); main thread only.
class BezelView : public UIKit::UIView {
public:
    BezelView();
    ~BezelView() override;

    // blur by default.
    BackgroundStyle style() const { return style_; }
    void setStyle(BackgroundStyle style) { style_ = style; }
    // A translucent light grey by default; null clears the panel.
    const UIKit::UIColorRef& color() const { return color_; }
    void setColor(UIKit::UIColorRef color);

private:
    BackgroundStyle style_ = BackgroundStyle::blur;
    UIKit::UIColorRef color_;
};

} // namespace ProgressHUD

#pragma once

#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/CoreGraphics/CGSize.hpp"
#include "Platform/UIKit/Color/UIColor.hpp"
#include "Platform/UIKit/Drawing/UIImage.hpp"
#include "Platform/UIKit/View/UIView.hpp"

namespace UIKit {

// Shows an image: drawn, when its layer is rendered, into the bounds as the content mode places
// it, a template image in the tint colour. Made with UIKit::make<UIImageView>(image); main thread
// only. Sized by the image shown (none:
// noIntrinsicMetric on both axes); not interactive by default, and hugs at 251 on both axes.
class UIImageView : public UIView {
public:
    UIImageView();
    explicit UIImageView(const CoreGraphics::CGRect& frame);
    // init(image:): the frame takes the image's size.
    explicit UIImageView(UIImageRef image);
    UIImageView(UIImageRef image, UIImageRef highlightedImage);
    ~UIImageView() override;

    const UIImageRef& image() const { return image_; }
    virtual void setImage(UIImageRef image);
    const UIImageRef& highlightedImage() const { return highlightedImage_; }
    virtual void setHighlightedImage(UIImageRef image);
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted);

    // The image on show: the highlighted one while highlighted (when there is one), else the image.
    const UIImageRef& displayedImage() const;
    // The colour the displayed image is drawn in: the tint for a template image, none otherwise.
    UIColorRef renderedTintColor() const;

    // The displayed image: scaled to fill, fitted or filled keeping its aspect, or at its own size
    // at the centre, an edge or a corner, by the content mode (redraw fills, as scaleToFill).
    void draw(const CoreGraphics::CGRect& rect) override;

    // The displayed image's size, whatever the proposal; zero without one.
    CoreGraphics::CGSize sizeThatFits(CoreGraphics::CGSize size) const override;
    CoreGraphics::CGSize intrinsicContentSize() const override;

private:
    void displayedImageMayHaveChanged(const UIImageRef& before);

    UIImageRef image_;
    UIImageRef highlightedImage_;
    bool highlighted_ = false;
};

} // namespace UIKit

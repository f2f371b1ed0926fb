#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/UIKit/Color/CGColor.hpp"
#include "Platform/UIKit/Color/UIColor.hpp"
#include "Platform/UIKit/Traits/UITraitCollection.hpp"
#include "Platform/UIKit/View/UIView.hpp"

#include <optional>

namespace LumoCore {

// A view with a border width, corner radius and border colour on its layer. A border colour set
// here is tracked: it is resolved for the view's traits and resolved again when the appearance
// changes (light or dark, contrast), for as long as its resolved colour is the very object on the
// layer. Once anyone writes the layer's border colour directly, the view leaves it alone and
// borderColor() reports the layer's colour. Made with UIKit::make<LumoView>(); main thread only.
//
// Subclasses: the three properties are virtual; an override of traitCollectionDidChange calls
// the base.
class LumoView : public UIKit::UIView {
public:
    LumoView();
    explicit LumoView(const CoreGraphics::CGRect& frame);
    ~LumoView() override;

    // Straight through to the layer; nothing is kept in the view.
    virtual CoreGraphics::CGFloat borderWidth() const;
    virtual void setBorderWidth(CoreGraphics::CGFloat width);
    virtual CoreGraphics::CGFloat cornerRadius() const;
    virtual void setCornerRadius(CoreGraphics::CGFloat radius);

    // Tracked: the colour as set (a dynamic colour stays dynamic). Otherwise the layer's border
    // colour as a colour, none when the layer has none.
    virtual UIKit::UIColorRef borderColor() const;
    // None clears the layer's border colour and ends tracking.
    virtual void setBorderColor(UIKit::UIColorRef color);

    void traitCollectionDidChange(const std::optional<UIKit::UITraitCollection>& previous) override;

private:
    // A colour is held and its resolved form is still the object on the layer.
    bool isAutoUpdatingBorderColor() const;
    void setBorderColorOnLayer(UIKit::CGColorRef color);

    // Compared by identity only.
    UIKit::CGColorRef lastBorderColorSetOnLayer_;
    UIKit::UIColorRef borderColorToApplyToLayer_;
};

} // namespace LumoCore

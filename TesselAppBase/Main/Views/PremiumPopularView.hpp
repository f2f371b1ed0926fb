#pragma once

#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/UIKit/View/UIView.hpp"

#include <memory>

namespace LumoCore {
class LumoLabel;
class LumoVectorView;
} // namespace LumoCore

namespace UIKit {
class UIStackView;
}

namespace TesselAppBase {

// The badge of a popular recipe: the localized "popular" text followed by the rank icon, on a
// light translucent rounded background. It has no inputs and sizes itself by its content; when
// it is made narrower than that, the text is truncated and the icon keeps its size. Made with
// UIKit::make<PremiumPopularView>(frame); main thread only.
class PremiumPopularView : public UIKit::UIView {
public:
    explicit PremiumPopularView(const CoreGraphics::CGRect& frame);
    ~PremiumPopularView() override;

protected:
    void setUp() override;

private:
    // Built on first use.
    const std::shared_ptr<LumoCore::LumoVectorView>& iconView();
    void addComponents();
    void layoutComponents();

    std::shared_ptr<UIKit::UIStackView> contentStackView_;
    std::shared_ptr<LumoCore::LumoLabel> label_;
    std::shared_ptr<LumoCore::LumoVectorView> iconView_;
};

} // namespace TesselAppBase

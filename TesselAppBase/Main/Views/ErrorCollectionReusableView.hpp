#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/UIKit/Lists/UICollectionReusableView.hpp"
#include "Platform/UIKit/Traits/UITraitCollection.hpp"

#include <memory>

namespace LumoCore {
class LumoButton;
class LumoLabel;
class LumoVectorView;
} // namespace LumoCore

namespace UIKit {
class UIStackView;
}

namespace TesselAppBase {

class ErrorCollectionReusableViewDelegate;
class ErrorCollectionReusableViewModelProtocol;

// The error block a collection screen shows as a footer when its content fails to load: an
// illustration, a title, a subtitle and a retry button, centred in a column. height() gives the
// block's height for a width without a view, from the same measurements the live layout makes,
// so a collection layout can size the footer before dequeuing it. Reusable: configure() again on
// each dequeue; the delegate is kept. Made with UIKit::make<ErrorCollectionReusableView>(...);
// main thread only.
class ErrorCollectionReusableView : public UIKit::UICollectionReusableView {
public:
    ErrorCollectionReusableView();
    explicit ErrorCollectionReusableView(const CoreGraphics::CGRect& frame);
    ~ErrorCollectionReusableView() override;

    // Held weakly: null once the delegate object has gone.
    std::shared_ptr<ErrorCollectionReusableViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<ErrorCollectionReusableViewDelegate> delegate) { delegate_ = std::move(delegate); }

    // Shows the model's texts; the retry title becomes the button's normal-state label, other
    // states' labels are left as they are.
    void configure(const ErrorCollectionReusableViewModelProtocol& viewModel);

    // The block's height for the footer's full width. The texts are measured in the current
    // traits, the button in the given ones. A width that leaves no room beside the margins
    // measures the texts without a width limit.
    static CoreGraphics::CGFloat height(CoreGraphics::CGFloat width,
                                        const ErrorCollectionReusableViewModelProtocol& viewModel,
                                        const UIKit::UITraitCollection& traitCollection);

    // The retry button's action: tells the delegate, if it is still there.
    void retryButtonTapped(LumoCore::LumoButton& sender);

protected:
    void setUp() override;

private:
    // Made on first read, with this view as the target of its tap.
    const std::shared_ptr<LumoCore::LumoButton>& retryButton();
    void addComponents();
    void layoutComponents();

    std::weak_ptr<ErrorCollectionReusableViewDelegate> delegate_;
    std::shared_ptr<UIKit::UIStackView> rootStackView_;
    std::shared_ptr<LumoCore::LumoVectorView> imageView_;
    std::shared_ptr<LumoCore::LumoLabel> titleLabel_;
    std::shared_ptr<LumoCore::LumoLabel> subtitleLabel_;
    std::shared_ptr<LumoCore::LumoButton> retryButton_;
};

} // namespace TesselAppBase

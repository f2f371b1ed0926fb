#pragma once

#include "Outside/ProgressHUD/BezelView.hpp"
#include "Outside/ProgressHUD/Mode.hpp"
#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/UIKit/Controls/UIActivityIndicatorView.hpp"
#include "Platform/UIKit/View/UIView.hpp"

#include <memory>

namespace ProgressHUD {

// A progress overlay: a clear view covering its superview, with a bezel in its middle holding a
// spinner. It takes the touches that land on it while it is up. Made with UIKit::make<
// ProgressHUDView>(frame), or shown at once with showHUDAddedTo. Nothing is drawn beyond its
// views. Main thread only.
class ProgressHUDView : public UIKit::UIView {
public:
    // How long showing and hiding fade, in seconds.
    static constexpr double animationDuration = 0.3;
    // Between the bezel's edges and the spinner.
    static constexpr CoreGraphics::CGFloat margin = 20;

    explicit ProgressHUDView(const CoreGraphics::CGRect& frame);
    ~ProgressHUDView() override;

    // A new HUD over the whole view, added to it and shown; it removes itself once hidden.
    static std::shared_ptr<ProgressHUDView> showHUDAddedTo(const std::shared_ptr<UIKit::UIView>& view, bool animated);

    // Fades in (or appears at once) with the spinner turning.
    void show(bool animated);
    // Fades out (or goes at once); when it is out, the spinner stops and, with
    // removeFromSuperViewOnHide, the HUD leaves its superview. A show before the fade ends keeps
    // it up. Hiding a hidden HUD does nothing.
    void hide(bool animated);
    // True from show until hide.
    bool isShown() const { return shown_; }

    bool removeFromSuperViewOnHide() const { return removeFromSuperViewOnHide_; }
    void setRemoveFromSuperViewOnHide(bool removes) { removeFromSuperViewOnHide_ = removes; }

    Mode mode() const { return Mode::indeterminate; }
    const std::shared_ptr<BezelView>& bezelView() const { return bezelView_; }
    const std::shared_ptr<UIKit::UIActivityIndicatorView>& indicator() const { return indicator_; }

    // Centres the bezel, sized to the spinner and the margin.
    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    void didHide();

    std::shared_ptr<BezelView> bezelView_;
    std::shared_ptr<UIKit::UIActivityIndicatorView> indicator_;
    bool shown_ = false;
    bool removeFromSuperViewOnHide_ = false;
};

} // namespace ProgressHUD

#pragma once

#include "Platform/UIKit/Controls/UIActivityIndicatorView.hpp"
#include "Platform/UIKit/View/UIAppearance.hpp"
#include "TesselAppBase/Main/Utilities/Progress/ProgressManagerProtocol.hpp"

#include <memory>
#include <vector>

namespace UIKit {
class UIWindow;
} // namespace UIKit

namespace ProgressHUD {
class ProgressHUDView;
} // namespace ProgressHUD

namespace TesselAppBase {

class ApplicationProtocol;

// The app's progress overlays: each setHidden(false) puts one more spinner panel over the key
// window of that moment; setHidden(true) takes every one of them down. No counting, no delay.
// Releasing the manager leaves overlays on screen. Main thread only.
class ProgressManager : public ProgressManagerProtocol {
public:
    // The application is held weakly; nothing is shown at creation.
    explicit ProgressManager(const std::shared_ptr<ApplicationProtocol>& application);
    ~ProgressManager() override;
    ProgressManager(const ProgressManager&) = delete;
    ProgressManager& operator=(const ProgressManager&) = delete;

    bool hidden() const final { return hidden_; }
    // false without a key window (or application) shows nothing, yet hidden() reads false.
    void setHidden(bool hidden) final;

    // The proxy of the spinners inside progress overlays, for the host to style them.
    static UIKit::UIAppearance<UIKit::UIActivityIndicatorView> appearance();

private:
    std::shared_ptr<UIKit::UIWindow> window() const;

    std::weak_ptr<ApplicationProtocol> application_;
    // Shown and not yet hidden, in the order shown.
    std::vector<std::shared_ptr<ProgressHUD::ProgressHUDView>> windowHUDs_;
    bool hidden_ = true;
};

} // namespace TesselAppBase

#pragma once

namespace LumoCore {
class LumoButton;
}

namespace TesselAppBase {

class ErrorCollectionReusableView;

// Hears the error footer's retry taps; held weakly by the footer.
class ErrorCollectionReusableViewDelegate {
public:
    virtual ~ErrorCollectionReusableViewDelegate() = default;

    virtual void errorCollectionReusableViewDidTapRetry(ErrorCollectionReusableView& errorView,
                                                        LumoCore::LumoButton& retryButton) = 0;
};

} // namespace TesselAppBase

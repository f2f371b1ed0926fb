#pragma once

#include "Platform/UIKit/Layout/NSLayoutAnchor.hpp"

#include <memory>

namespace UIKit {

// A horizontal position: left, right, leading, trailing or centre x. Leading and trailing may not be related to left and right.
class NSLayoutXAxisAnchor : public NSLayoutAnchor {
public:
    using NSLayoutAnchor::NSLayoutAnchor;

    std::shared_ptr<NSLayoutConstraint> constraintEqualTo(const std::shared_ptr<NSLayoutXAxisAnchor>& anchor,
                                                          double constant = 0) const;
    std::shared_ptr<NSLayoutConstraint> constraintGreaterThanOrEqualTo(
        const std::shared_ptr<NSLayoutXAxisAnchor>& anchor, double constant = 0) const;
    std::shared_ptr<NSLayoutConstraint> constraintLessThanOrEqualTo(const std::shared_ptr<NSLayoutXAxisAnchor>& anchor,
                                                                    double constant = 0) const;
};

} // namespace UIKit

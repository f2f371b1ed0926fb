/*
 * Declares the factories that relate one vertical position to another. Taking only this anchor
 * type makes a mix with a horizontal position or a size fail to compile, and the constant defaults
 * to 0, which lines the two positions up exactly.
 */
#pragma once

#include "Platform/UIKit/Layout/NSLayoutAnchor.hpp"

#include <memory>

namespace UIKit {

// A vertical position: top, bottom, centre y or a baseline.
class NSLayoutYAxisAnchor : public NSLayoutAnchor {
public:
    using NSLayoutAnchor::NSLayoutAnchor;

    std::shared_ptr<NSLayoutConstraint> constraintEqualTo(const std::shared_ptr<NSLayoutYAxisAnchor>& anchor,
                                                          double constant = 0) const;
    std::shared_ptr<NSLayoutConstraint> constraintGreaterThanOrEqualTo(
        const std::shared_ptr<NSLayoutYAxisAnchor>& anchor, double constant = 0) const;
    std::shared_ptr<NSLayoutConstraint> constraintLessThanOrEqualTo(const std::shared_ptr<NSLayoutYAxisAnchor>& anchor,
                                                                    double constant = 0) const;
};

} // namespace UIKit

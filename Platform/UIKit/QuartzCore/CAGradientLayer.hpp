#pragma once

#include "Platform/UIKit/QuartzCore/CALayer.hpp"

#include <optional>
#include <vector>

namespace UIKit {

// A layer filled with a linear gradient (headless: the values are kept, nothing is drawn).
class CAGradientLayer : public CALayer {
public:
    CAGradientLayer() = default;

    // Absent until set, as the platform's.
    const std::optional<std::vector<CGColorRef>>& colors() const { return colors_; }
    void setColors(std::optional<std::vector<CGColorRef>> colors);
    const std::optional<std::vector<double>>& locations() const { return locations_; }
    void setLocations(std::optional<std::vector<double>> locations);
    // In the unit square of the layer; top centre to bottom centre by default.
    CoreGraphics::CGPoint startPoint() const { return startPoint_; }
    void setStartPoint(CoreGraphics::CGPoint point);
    CoreGraphics::CGPoint endPoint() const { return endPoint_; }
    void setEndPoint(CoreGraphics::CGPoint point);

private:
    std::optional<std::vector<CGColorRef>> colors_;
    std::optional<std::vector<double>> locations_;
    CoreGraphics::CGPoint startPoint_{0.5, 0};
    CoreGraphics::CGPoint endPoint_{0.5, 1};
};

} // namespace UIKit

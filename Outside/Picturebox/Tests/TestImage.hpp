#pragma once

#include "Outside/Picturebox/FetchableImage.hpp"

#include <algorithm>
#include <optional>
#include <string>

// A fetchable image whose renditions live at <base>/<side>.png: side 16, 32 or 64, chosen from
// the larger target side as the CDN's images choose theirs; "m" without a context.
struct TestImage final : Picturebox::FetchableImage {
    TestImage(std::optional<std::string> identifier_, std::string base_)
        : identifier(std::move(identifier_)), base(std::move(base_)) {}

    std::optional<std::string> identifier;
    std::string base;

    static std::string sideFor(const std::optional<Picturebox::FetchContext>& context) {
        if (!context) return "m";
        const double side = std::max(context->targetDimensions.width, context->targetDimensions.height);
        return side <= 16 ? "16" : side <= 32 ? "32" : "64";
    }

    std::optional<std::string> imageIdentifier() const override { return identifier; }
    Foundation::URL imageURL(const std::optional<Picturebox::FetchContext>& context) const override {
        return *Foundation::URL::fromString(base + "/" + sideFor(context) + ".png");
    }
};

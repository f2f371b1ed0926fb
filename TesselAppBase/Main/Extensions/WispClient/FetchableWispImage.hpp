#pragma once

#include "Frameworks/WispClient/Main/WispImage.hpp"
#include "Outside/Picturebox/FetchContext.hpp"
#include "Outside/Picturebox/FetchableImage.hpp"
#include "Platform/Foundation/URLs/URL.hpp"

#include <optional>
#include <string>

namespace TesselAppBase {

// A CDN image as the image loader takes it:
//   imageController->fetch(TesselAppBase::FetchableWispImage(image), context, success, failure);
// Both answers are imageIdentifier(image) and imageURL(image, context).
class FetchableWispImage final : public Picturebox::FetchableImage {
public:
    explicit FetchableWispImage(WispClient::WispImage image) : image_(std::move(image)) {}
    FetchableWispImage(const FetchableWispImage&) = default;
    FetchableWispImage& operator=(const FetchableWispImage&) = default;

    std::optional<std::string> imageIdentifier() const override;
    Foundation::URL imageURL(const std::optional<Picturebox::FetchContext>& context) const override;

    const WispClient::WispImage& image() const { return image_; }

private:
    WispClient::WispImage image_;
};

} // namespace TesselAppBase

/*
 * Answers the image loader's two questions by passing the wrapped image to the free functions.
 */
#include "TesselAppBase/Main/Extensions/WispClient/FetchableWispImage.hpp"

#include "TesselAppBase/Main/Extensions/WispClient/WispImage+FetchableImage.hpp"

namespace TesselAppBase {

std::optional<std::string> FetchableWispImage::imageIdentifier() const {
    // The qualifier is needed: unqualified, the name would find this member, which takes no image.
    return TesselAppBase::imageIdentifier(image_);
}

Foundation::URL FetchableWispImage::imageURL(const std::optional<Picturebox::FetchContext>& context) const {
    return TesselAppBase::imageURL(image_, context);
}

} // namespace TesselAppBase

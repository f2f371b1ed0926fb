#pragma once

#include "Outside/Entityset/ImageEdit.hpp"
#include "Outside/Entityset/VideoEdit.hpp"

#include <utility>
#include <variant>

namespace Entityset {

// The media of a draft section: an image or a video.
class MediaEdit {
public:
    static MediaEdit image(ImageEdit edit) { return MediaEdit(std::move(edit)); }
    static MediaEdit video(VideoEdit edit) { return MediaEdit(std::move(edit)); }

    template <class Case>
    bool is() const {
        return std::holds_alternative<Case>(value_);
    }
    template <class Case>
    const Case* as() const {
        return std::get_if<Case>(&value_);
    }

    // The image edit of the image case; null for a video.
    const ImageEdit* image() const { return as<ImageEdit>(); }
    // The video edit of the video case; null for an image.
    const VideoEdit* video() const { return as<VideoEdit>(); }

    friend bool operator==(const MediaEdit&, const MediaEdit&) = default;

private:
    explicit MediaEdit(ImageEdit edit) : value_(std::move(edit)) {}
    explicit MediaEdit(VideoEdit edit) : value_(std::move(edit)) {}

    std::variant<ImageEdit, VideoEdit> value_;
};

} // namespace Entityset

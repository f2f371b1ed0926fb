#pragma once

#include <optional>
#include <string>

namespace MediaCloud {

// How the media cloud changes an asset before delivering it. Only the start offset is offered:
// for a video delivered as an image it picks the frame ("auto", seconds such as "2.5", or a
// percentage such as "10p").
class Transformation {
public:
    Transformation() = default;

    Transformation& setStartOffset(std::string offset) {
        startOffset_ = std::move(offset);
        return *this;
    }
    const std::optional<std::string>& startOffset() const { return startOffset_; }

    // The address segment ("so_auto"); empty when nothing is set.
    std::string asString() const;

    friend bool operator==(const Transformation&, const Transformation&) = default;

private:
    std::optional<std::string> startOffset_;
};

} // namespace MediaCloud

/*
 * Turns the JSON of an image set into at most one file name per scale and a rendering mode. The
 * result is absent only when the text cannot be parsed or its top level is not a dictionary; below
 * that level, an entry or property of the wrong shape is passed over and the rest still counts.
 */
#include "Platform/UIKit/Drawing/Detail/ImageSetContents.hpp"

#include "Platform/Foundation/Coding/JSONSerialization.hpp"

namespace UIKit::detail {

namespace {

// Takes a dictionary lookup as it comes: a missing key (null), a value that is not a string and an
// unknown scale all give nullopt, while "2x" gives 1.
std::optional<std::size_t> scaleIndex(const Foundation::AnyValue* scale) {
    const std::string* text = scale ? scale->string() : nullptr;
    if (!text) return std::nullopt;
    if (*text == "1x") return 0;
    if (*text == "2x") return 1;
    if (*text == "3x") return 2;
    return std::nullopt;
}

// A name with a slash, or one of the dot names, could lead out of the directory it is joined to; a
// NUL would cut it short in a C file call.
bool isPlainFilename(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

} // namespace

std::optional<ImageSetContents> ImageSetContents::fromJSON(const Foundation::Data& json) {
    Foundation::AnyValue document;
    try {
        document = Foundation::JSONSerialization::jsonObject(json);
    } catch (const Foundation::JSONSerializationError&) {
        return std::nullopt;
    }
    const Foundation::AnyValue::Dictionary* top = document.dictionary();
    if (!top) return std::nullopt;

    ImageSetContents contents;
    if (const Foundation::AnyValue* images = top->find("images"); images && images->array()) {
        for (const Foundation::AnyValue& entry : *images->array()) {
            const Foundation::AnyValue::Dictionary* image = entry.dictionary();
            if (!image || image->contains("appearances")) continue;
            const Foundation::AnyValue* filename = image->find("filename");
            const std::optional<std::size_t> index = scaleIndex(image->find("scale"));
            if (!filename || !filename->string() || !isPlainFilename(*filename->string()) || !index) continue;
            // An entry skipped above leaves its slot empty, so a later usable entry for the same
            // scale can still fill it.
            if (!contents.filenames[*index]) contents.filenames[*index] = *filename->string();
        }
    }
    if (const Foundation::AnyValue* properties = top->find("properties"); properties && properties->dictionary()) {
        if (const Foundation::AnyValue* intent = properties->dictionary()->find("template-rendering-intent")) {
            if (const std::string* text = intent->string()) {
                if (*text == "template") contents.renderingMode = UIImage::RenderingMode::alwaysTemplate;
                if (*text == "original") contents.renderingMode = UIImage::RenderingMode::alwaysOriginal;
            }
        }
    }
    return contents;
}

} // namespace UIKit::detail

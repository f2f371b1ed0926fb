/*
 * Converts image file formats to and from their text and gives the file name extension for each.
 * The text comes from one table, while the extension has its own switch because the two do not
 * always match.
 */
#include "Frameworks/WispClient/Main/WispConfiguration.hpp"

#include "Platform/Base/RawEnum.hpp"

namespace WispClient {

namespace {

using FileFormat = WispConfiguration::FileFormat;

constexpr auto rawValues = Base::rawValueTable<FileFormat, std::string_view>({
    {FileFormat::webp, "webp"},
    {FileFormat::jpeg, "jpeg"},
    {FileFormat::gif, "gif"},
    {FileFormat::png, "png"},
});
static_assert(rawValues.isOneToOne());

} // namespace

std::string_view FileFormat::rawValue() const {
    return rawValues.rawValue(*this);
}

std::optional<FileFormat> FileFormat::fromRawValue(std::string_view raw) {
    return rawValues.fromRawValue(raw);
}

std::string_view FileFormat::extension() const {
    switch (value_) {
    case webp: return ".webp";
    // The one extension that is not a dot plus the raw value: jpeg becomes .jpg.
    case jpeg: return ".jpg";
    case gif: return ".gif";
    case png: return ".png";
    }
    // Reached only if value_ holds none of the listed cases.
    return {};
}

} // namespace WispClient

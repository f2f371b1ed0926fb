#include "Frameworks/WispClient/Main/WispURLCreator.hpp"

#include "Platform/Foundation/URLs/URLComponents.hpp"

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

namespace WispClient {

namespace {

// The geometry text, then "q" and the quality when one is asked for.
void appendGeometrySection(std::string& out, const WispConfiguration& configuration) {
    configuration.size.appendDescription(out);
    if (!configuration.quality) return;
    out.push_back('q');
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, *configuration.quality);
    out.append(buffer, result.ptr);
}

// One fwrite, so the line stays whole beside other threads' output (stdio locks the stream).
void writeInvalidSizeWarning(const Foundation::URL& url, const WispSizeDescriptor& size) {
    constexpr std::string_view head = "WARN: Attempted to get an image for ";
    constexpr std::string_view middle = " with invalid image size ";
    constexpr std::string_view tail =
        ". Please fix layout constraint errors if it's there."
        " Currently, ImageViewWithLoader can show some image with that URL but it's unintentional behaviour"
        " so it will be deprecated.\n";
    const std::string& urlText = url.absoluteString();
    std::string line;
    line.reserve(head.size() + urlText.size() + middle.size() + 24 + tail.size());
    line.append(head).append(urlText).append(middle);
    size.appendDescription(line);
    line.append(tail);
    std::fwrite(line.data(), 1, line.size(), stdout);
}

} // namespace

Foundation::URL WispURLCreator::makeURL(const WispImage& image, const WispConfiguration& configuration) {
    // Geometry section and file name are appended as one component: the "/" between them stays a
    // separator, so the result is the same as two appends and the URL is parsed once.
    std::string path;
    path.reserve(48);
    appendGeometrySection(path, configuration);
    path.push_back('/');
    path.append(WispConfiguration::fileBasename).append(configuration.fileFormat.extension());
    Foundation::URL url = image.urlPrefix().appendingPathComponent(path);

    if (!configuration.size.isValid()) writeInvalidSizeWarning(url, configuration.size);

    const auto& query = image.urlQuery();
    if (!query) return url;
    auto components = Foundation::URLComponents::fromURL(url, false);
    if (!components) return url;
    components->setQuery(query);
    if (auto withQuery = components->url()) return std::move(*withQuery);
    return url;
}

Foundation::URL WispURLCreator::makeURL(const WispImage& image, const WispSizeDescriptor& size) {
    return makeURL(image, WispConfiguration(size, std::nullopt, WispConfiguration::FileFormat::webp));
}

} // namespace WispClient

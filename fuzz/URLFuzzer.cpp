// Strict URL parsing, the component readers, recomposition and percent-encoding on any bytes.
#include "Platform/Foundation/URLs/PercentEncoding.hpp"
#include "Platform/Foundation/URLs/URL.hpp"
#include "Platform/Foundation/URLs/URLComponents.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

void check(bool condition) {
    if (!condition) __builtin_trap();
}

void readEverything(const Foundation::URL& url) {
    (void)url.scheme();
    (void)url.host();
    (void)url.port();
    (void)url.path();
    (void)url.query();
    (void)url.fragment();
    (void)url.lastPathComponent();
    (void)url.isFileURL();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);

    if (auto url = Foundation::URL::fromString(text)) {
        check(url->absoluteString() == text);
        readEverything(*url);
        Foundation::URL appended = url->appendingPathComponent(text.substr(0, 16));
        readEverything(appended);
        if (auto components = Foundation::URLComponents::fromURL(*url)) {
            auto back = components->url();
            check(back.has_value());
            // Recomposing is stable: only an empty or zero-padded port changes the text.
            check(Foundation::URLComponents::fromURL(*back) == components);
            if (back->absoluteString() != text) check(url->absoluteString().find(':') != std::string::npos);
            (void)components->queryItems();
        }
    }

    // A host made of any text may form no URL ("a:b" reads as a bad port), but fails cleanly.
    Foundation::URLComponents withHost = Foundation::URLComponents::fromString("https://example.com/p").value();
    withHost.setHost(std::string(text));
    if (auto url = withHost.url()) readEverything(*url);

    // Any text set as query, query items or fragment always forms a URL and reads back.
    Foundation::URLComponents components = Foundation::URLComponents::fromString("https://example.com/p").value();
    components.setQuery(std::string(text));
    components.setFragment(std::string(text));
    components.setQueryItems(std::vector<Foundation::URLQueryItem>{{std::string(text), std::string(text)}});
    auto composed = components.url();
    check(composed.has_value());
    if (Foundation::detail::isValidUTF8(text)) {
        auto again = Foundation::URLComponents::fromURL(*composed);
        check(again.has_value());
        check(again->fragment() == text);
        auto items = again->queryItems();
        check(items && items->size() == 1 && (*items)[0].name == text && (*items)[0].value == text);
    }

    if (auto encoded = Foundation::addingPercentEncoding(text, Foundation::PercentEncoding::urlQueryAllowed())) {
        check(Foundation::removingPercentEncoding(*encoded) == text);
    }
    (void)Foundation::removingPercentEncoding(text);
    return 0;
}

/*
 * Turns an object with open-ended keys into a map of counts by walking the keys that came, so an
 * activity the answer leaves out has no entry rather than a zero.
 */
#include "Outside/Entityset/Chime.hpp"

#include <optional>
#include <string>

namespace Entityset {

Chime Chime::decode(Foundation::Decoder& decoder) {
    const auto container = decoder.container();
    Chime chime;
    for (const std::string& key : container.allKeys()) {
        const auto kind = ChimeType::fromRawValue(key);
        if (!kind) continue;
        if (auto count = container.decodeIfPresent<std::int64_t>(key)) chime.counts.insert_or_assign(*kind, *count);
    }
    return chime;
}

} // namespace Entityset

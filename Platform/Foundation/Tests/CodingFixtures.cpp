/*
 * Implements the hand-written coding of the fixture types, covering the main container forms:
 * keyed, list and single value. Where a type has both directions here, its encode and decode have
 * to agree on keys and positions. Decoders reject text they don't know by throwing an error made
 * by the container, which ties it to the place in the input.
 */
#include "Platform/Foundation/Tests/CodingFixtures.hpp"

#include "Platform/Base/Overloaded.hpp"
#include "Platform/Base/RawEnum.hpp"

namespace CodingFixtures {

namespace {
// Serves both conversions below, so a new case needs its text added in one place only.
constexpr auto commentLabels = Base::rawValueTable<CommentLabel::Case, std::string_view>(
    {{CommentLabel::unknown, "unknown"}, {CommentLabel::feedback, "feedback"}, {CommentLabel::cooksnap, "cooksnap"}});
} // namespace

std::string_view CommentLabel::rawValue() const {
    return commentLabels.rawValue(value_);
}

// Unlisted text gives no value rather than falling back to the unknown case, which has a text of
// its own.
std::optional<CommentLabel> CommentLabel::fromRawValue(std::string_view raw) {
    if (auto value = commentLabels.fromRawValue(raw)) return CommentLabel(*value);
    return std::nullopt;
}

void Payload::encode(Foundation::Encoder& encoder) const {
    auto container = encoder.container();
    // Each alternative writes a "type" text that decode compares literally, so the two functions
    // must change together.
    std::visit(Base::overloaded{
                   [&](const Recipe& recipe) {
                       container.encode("type", "recipe");
                       container.encode("id", recipe.id);
                   },
                   [&](const Reply& reply) {
                       container.encode("type", "reply");
                       container.encode("comment", reply.comment);
                       // Opened even when there are no mentions, so the key is still written with
                       // an empty list, which decode expects to find.
                       auto mentions = container.nestedUnkeyedContainer("mentions");
                       for (const std::string& mention : reply.mentions) mentions.encode(mention);
                   },
                   [&](const Nothing&) { container.encode("type", "nothing"); },
               },
               value_);
}

Payload Payload::decode(Foundation::Decoder& decoder) {
    auto container = decoder.container();
    auto type = container.decode<std::string>("type");
    if (type == "recipe") return recipe(container.decode<std::int64_t>("id"));
    if (type == "reply") {
        std::vector<std::string> mentions;
        // Read before "comment" although encode writes it after; keyed values are found by name,
        // so the order may differ.
        auto list = container.nestedUnkeyedContainer("mentions");
        while (!list.isAtEnd()) mentions.push_back(list.decode<std::string>());
        return reply(container.decode<Comment>("comment"), std::move(mentions));
    }
    if (type == "nothing") return nothing();
    // Names the "type" key so that the error points at the offending value and not at the whole
    // payload.
    throw container.dataCorruptedError("type", "Unknown payload type \"" + type + "\".");
}

void ShareTarget::encode(Foundation::Encoder& encoder) const {
    encoder.singleValueContainer().encode(value);
}

PushKind PushKind::decode(Foundation::Decoder& decoder) {
    auto container = decoder.singleValueContainer();
    auto raw = container.decode<std::string>();
    // Just these two texts are accepted; the check runs before a PushKind is made from the input.
    if (raw != "comment" && raw != "chime/counts_update")
        throw container.dataCorruptedError("Unknown push kind \"" + raw + "\".");
    return PushKind{raw};
}

void Pair::encode(Foundation::Encoder& encoder) const {
    auto list = encoder.unkeyedContainer();
    list.encode(number);
    // A missing text still takes its place as null, so a pair with the number 3 and no text
    // becomes [3,null] and the list has two elements either way.
    if (text) list.encode(*text);
    else list.encodeNil();
}

Pair Pair::decode(Foundation::Decoder& decoder) {
    auto list = decoder.unkeyedContainer();
    Pair pair;
    pair.number = list.decode<std::int64_t>();
    // Reads that null back as an absent text. The number has to be taken first, since a list is
    // decoded by position.
    pair.text = list.decodeIfPresent<std::string>();
    return pair;
}

} // namespace CodingFixtures

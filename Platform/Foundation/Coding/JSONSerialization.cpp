/*
 * Converts between JSON text and AnyValue trees in both directions. Reading parses the whole text
 * with simdjson, checks the kind of the top-level value, then copies the document recursively into
 * AnyValue containers. Writing walks a tree with ValueWriter, which passes the first problem back
 * up as text, and data() turns that text into an exception. Both walks count depth from 0 at the
 * top and refuse a container at maximumDepth, so the nesting limit is the same in each direction.
 */
#include "Platform/Foundation/Coding/JSONSerialization.hpp"

#include "Platform/Base/Overloaded.hpp"
#include "Platform/Foundation/Coding/JSONParsers.hpp"
#include "Platform/Foundation/Coding/JSONSerializationError.hpp"

#include "Platform/Foundation/Coding/RapidJSONWriter.hpp"

#include <simdjson.h>

#include <cmath>
#include <memory>
#include <string>

namespace Foundation {

namespace {

// One parser per thread keeps its buffers between documents. Its own depth limit sits above ours,
// which convert() applies the same way the writer does.
simdjson::dom::parser& threadParser() {
    // Each parse overwrites the results of the one before on the same thread, so a document must
    // be fully converted before this parser is used again.
    thread_local std::unique_ptr<simdjson::dom::parser> parser;
    if (!parser) {
        parser = std::make_unique<simdjson::dom::parser>();
        if (parser->allocate(4096, JSONSerialization::maximumDepth + 2) != simdjson::SUCCESS) {
            // Drops the parser that failed to allocate, so the next call tries again instead of
            // finding a half-prepared one.
            parser.reset();
            throw JSONSerializationError("could not prepare the JSON reader");
        }
    }
    return *parser;
}

// Shared by the parser's depth error and convert's own check, so callers see one message whichever
// limit is hit first.
[[noreturn]] void throwTooDeep() {
    throw JSONSerializationError("JSON nested deeper than " + std::to_string(JSONSerialization::maximumDepth) +
                                 " levels");
}

// Maps the common parser errors to fixed messages and passes on simdjson's wording for the rest.
// Each path throws, so callers need no return after it.
[[noreturn]] void throwReadError(simdjson::error_code error) {
    switch (error) {
    case simdjson::DEPTH_ERROR: throwTooDeep();
    case simdjson::UTF8_ERROR: throw JSONSerializationError("JSON text is not valid UTF-8");
    case simdjson::EMPTY: throw JSONSerializationError("no JSON value in the data");
    case simdjson::NUMBER_ERROR: throw JSONSerializationError("JSON number out of range or malformed");
    case simdjson::CAPACITY: throw JSONSerializationError("JSON document too large");
    default: break;
    }
    throw JSONSerializationError(std::string("malformed JSON: ") + simdjson::error_message(error));
}

// Builds the AnyValue for one element, with depth as the number of containers around it. Scalars
// are not checked against the limit: a number inside the deepest permitted array still converts.
AnyValue convert(simdjson::dom::element element, int depth) {
    switch (element.type()) {
    case simdjson::dom::element_type::ARRAY: {
        // If the limit were 2, [[1]] would pass with arrays at depths 0 and 1, and [[[1]]] would
        // throw at depth 2.
        if (depth >= JSONSerialization::maximumDepth) throwTooDeep();
        simdjson::dom::array array = element.get_array().value_unsafe();
        AnyValue::Array result;
        // simdjson caps the reported size at 16777215. It merely sizes the reservation here, so a
        // longer array still converts in full.
        result.reserve(array.size());
        for (simdjson::dom::element member : array) result.push_back(convert(member, depth + 1));
        return AnyValue(std::move(result));
    }
    case simdjson::dom::element_type::OBJECT: {
        if (depth >= JSONSerialization::maximumDepth) throwTooDeep();
        simdjson::dom::object object = element.get_object().value_unsafe();
        AnyDictionary result;
        result.reserve(object.size());
        for (simdjson::dom::key_value_pair field : object) {
            // Members are set in document order, one call for each field, repeated keys included.
            result.set(AnyHashable(field.key), convert(field.value, depth + 1));
        }
        return AnyValue(std::move(result));
    }
    case simdjson::dom::element_type::INT64: return AnyValue(element.get_int64().value_unsafe());
    // Reached just for integers above the signed 64-bit range; smaller ones arrive as INT64.
    case simdjson::dom::element_type::UINT64: return AnyValue(element.get_uint64().value_unsafe());
    case simdjson::dom::element_type::DOUBLE: return AnyValue(element.get_double().value_unsafe());
    case simdjson::dom::element_type::STRING: return AnyValue(element.get_string().value_unsafe());
    case simdjson::dom::element_type::BOOL: return AnyValue(element.get_bool().value_unsafe());
    case simdjson::dom::element_type::NULL_VALUE: return AnyValue(nullptr);
    }
    return AnyValue(nullptr);
}

// Common path of both jsonObject overloads. The length is tested after the byte order mark is
// skipped, so a document of just those three bytes is reported as empty too.
AnyValue parse(const char* text, std::size_t length, JSONSerialization::ReadingOptions options) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text);
    detail::skipByteOrderMark(bytes, length);
    // Nothing to read; also keeps a null pointer of empty data away from the parser's copy.
    if (length == 0) throwReadError(simdjson::EMPTY);
    simdjson::dom::element root;
    // The last argument lets simdjson copy the input into a padded buffer of its own when needed,
    // so callers need not provide readable bytes past the end.
    const simdjson::error_code error = threadParser().parse(bytes, length, true).get(root);
    if (error != simdjson::SUCCESS) throwReadError(error);
    // Checked after the parse, so malformed text gets its syntax error first; a valid lone 5 is
    // refused here unless fragmentsAllowed is set.
    const simdjson::dom::element_type type = root.type();
    if (type != simdjson::dom::element_type::ARRAY && type != simdjson::dom::element_type::OBJECT &&
        !options.contains(JSONSerialization::fragmentsAllowed)) {
        throw JSONSerializationError("JSON top level is not an object or an array, and fragments are not allowed");
    }
    return convert(root, 0);
}

// Walks a value and writes it, or says why it has no JSON form. Returns the empty text on success.
class ValueWriter {
public:
    // Keeps a reference, so the writer must outlive this object.
    explicit ValueWriter(RapidJSONWriter& writer) : writer_(writer) {}

    // Picks the handler by the stored type. A problem found deep inside returns through each
    // enclosing call at once, leaving containers open in the output, so the caller must discard
    // what was written.
    std::string write(const AnyValue& value, int depth) {
        return std::visit(Base::overloaded{
                              [&](std::nullptr_t) { return check(writer_.Null(), "null"); },
                              [&](bool flag) { return check(writer_.Bool(flag), "boolean"); },
                              [&](std::int64_t number) { return check(writer_.Int64(number), "integer"); },
                              [&](std::uint64_t number) { return check(writer_.Uint64(number), "integer"); },
                              [&](double number) -> std::string {
                                  // Tested before writing because JSON has no form for these
                                  // values, and so that the message can tell NaN from an infinity.
                                  if (!std::isfinite(number)) {
                                      return std::string("invalid number value (") +
                                             (std::isnan(number) ? "NaN" : "infinite") + ") in JSON write";
                                  }
                                  return check(writer_.Double(number), "number");
                              },
                              [&](const std::string& text) -> std::string {
                                  if (!writeString(text)) return "text is not valid UTF-8";
                                  return {};
                              },
                              [&](const AnyValue::Array& array) -> std::string {
                                  // The check comes before StartArray, and the same limit applies
                                  // in convert, so nesting accepted here can be read back.
                                  if (depth >= JSONSerialization::maximumDepth) return tooDeep();
                                  writer_.StartArray();
                                  for (const AnyValue& member : array) {
                                      std::string problem = write(member, depth + 1);
                                      if (!problem.empty()) return problem;
                                  }
                                  writer_.EndArray(static_cast<rapidjson::SizeType>(array.size()));
                                  return {};
                              },
                              [&](const AnyDictionary& dictionary) -> std::string {
                                  if (depth >= JSONSerialization::maximumDepth) return tooDeep();
                                  writer_.StartObject();
                                  for (const auto& [key, member] : dictionary) {
                                      // A null result means the key is not text. Such keys are
                                      // refused rather than turned into text, so the number 1 as a
                                      // key is an error.
                                      const std::string* name = key.string();
                                      if (name == nullptr) {
                                          return "dictionary key " + key.description() + " is not text";
                                      }
                                      if (!writeString(*name, true)) return "dictionary key is not valid UTF-8";
                                      std::string problem = write(member, depth + 1);
                                      if (!problem.empty()) return problem;
                                  }
                                  writer_.EndObject(static_cast<rapidjson::SizeType>(dictionary.size()));
                                  return {};
                              },
                              [&](const auto&) {
                                  // Catches the stored types without a handler of their own. As a
                                  // template it matches them exactly, so they land here instead of
                                  // being converted to one of the number handlers.
                                  return "a value of type " + std::string(value.typeName()) + " has no JSON form";
                              },
                          },
                          value.storage());
    }

private:
    // Turns a writer's success flag into this class's convention, where empty text means success.
    static std::string check(bool written, const char* what) {
        if (written) return {};
        return std::string("could not write a JSON ") + what;
    }
    static std::string tooDeep() {
        return "value nested deeper than " + std::to_string(JSONSerialization::maximumDepth) + " levels";
    }
    bool writeString(const std::string& text, bool isKey = false) {
        // RapidJSON lengths are 32-bit here. Without this test the cast would drop the high bits,
        // and a text of 4294967296 bytes would be written with length 0.
        if (text.size() > 0xFFFFFFFFu) return false;
        const auto length = static_cast<rapidjson::SizeType>(text.size());
        return isKey ? writer_.Key(text.data(), length) : writer_.String(text.data(), length);
    }

    RapidJSONWriter& writer_;
};

bool isContainer(const AnyValue& value) { return value.is<AnyValue::Array>() || value.is<AnyDictionary>(); }

} // namespace

AnyValue JSONSerialization::jsonObject(const Data& data, ReadingOptions options) {
    return parse(reinterpret_cast<const char*>(data.data()), data.count(), options);
}

AnyValue JSONSerialization::jsonObject(std::string_view text, ReadingOptions options) {
    return parse(text.data(), text.size(), options);
}

// Writes into a local buffer that is moved into the result only after the whole value has been
// written, so a failure throws and no partial JSON reaches the caller.
Data JSONSerialization::data(const AnyValue& value, WritingOptions options) {
    if (!isContainer(value) && !options.contains(fragmentsAllowedForWriting)) {
        throw JSONSerializationError("JSON top level is not an array or a dictionary, and fragments are not allowed");
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(256);
    detail::Output output(bytes);
    RapidJSONWriter writer(output);
    ValueWriter valueWriter(writer);
    std::string problem = valueWriter.write(value, 0);
    if (!problem.empty()) throw JSONSerializationError(std::move(problem));
    return Data(std::move(bytes));
}

// Finds the answer by a full trial write whose bytes are thrown away, so it costs about as much as
// data() itself, and asking before writing doubles the work. A lone scalar is false whatever
// fragments data() may allow.
bool JSONSerialization::isValidJSONObject(const AnyValue& value) {
    if (!isContainer(value)) return false;
    try {
        data(value);
        return true;
    } catch (const JSONSerializationError&) {
        return false;
    }
}

} // namespace Foundation

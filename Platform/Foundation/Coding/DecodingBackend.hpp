#pragma once

#include "Platform/Foundation/Coding/MemberEntry.hpp"
#include "Platform/Foundation/Coding/NodeFormat.hpp"
#include "Platform/Foundation/Coding/NodeRef.hpp"
#include "Platform/Foundation/Coding/NumberValue.hpp"
#include "Platform/Foundation/Coding/ValueKind.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/Values/Date.hpp"

#include <cstddef>
#include <string_view>

namespace Foundation::detail {

// What a format's reader offers to hand-written decode functions, behind one virtual interface.
// Keyed types never go through it: they are decoded by templates straight from the format's
// values. DecodingBackendFor<Node> implements it over any such value type.
class DecodingBackend {
public:
    virtual ~DecodingBackend() = default;

    NodeFormat format() const { return format_; }

    virtual ValueKind kind(const NodeRef& node) const = 0;
    virtual bool isNil(const NodeRef& node) const = 0;
    virtual bool boolValue(const NodeRef& node, bool& out) const = 0;
    virtual bool numberValue(const NodeRef& node, NumberValue& out) const = 0;
    virtual bool textValue(const NodeRef& node, std::string_view& out) const = 0;
    virtual ReadResult dataValue(const NodeRef& node, Data& out) const = 0;
    virtual ReadResult dateValue(const NodeRef& node, Date& out) const = 0;

    // Lists: false when the value is not one.
    virtual bool elements(const NodeRef& node, Cursor& cursor, std::size_t& count) const = 0;
    virtual bool elementsAtEnd(const Cursor& cursor) const = 0;
    virtual void nextElement(Cursor& cursor) const = 0;
    virtual NodeRef element(const Cursor& cursor) const = 0;

    // Keyed values: false when the value is not one.
    virtual bool members(const NodeRef& node, Cursor& cursor, std::size_t& count) const = 0;
    virtual bool membersAtEnd(const Cursor& cursor) const = 0;
    virtual void nextMember(Cursor& cursor) const = 0;
    virtual std::string_view memberKey(const Cursor& cursor) const = 0;
    virtual NodeRef memberValue(const Cursor& cursor) const = 0;
    // The value under key of a keyed value.
    virtual bool findMember(const NodeRef& node, std::string_view key, NodeRef& out) const = 0;
    // The members of a keyed value in the input's order, at most capacity of them written to out;
    // returns how many there are.
    virtual std::size_t collectMembers(const NodeRef& node, MemberEntry* out, std::size_t capacity) const = 0;

protected:
    explicit DecodingBackend(NodeFormat format = NodeFormat::other) : format_(format) {}

private:
    NodeFormat format_;
};

} // namespace Foundation::detail

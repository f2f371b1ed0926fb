/*
 * Adapts a format's statically typed nodes and iterators to the type-erased calls of
 * DecodingBackend. Nodes travel inside NodeRef, and iteration state inside a Cursor that the
 * caller keeps, so the adapter has no iteration state of its own. A walk starts with elements() or
 * members(), which fill the cursor, and then alternates the matching end test, read and advance
 * calls.
 */
#pragma once

#include "Platform/Foundation/Coding/DecodingBackend.hpp"

namespace Foundation::detail {

// The virtual reader interface over a format's value type, for hand-written decode functions.
// Node is what the templates decode from (JSONNode, PropertyListNode).
template <class Node>
class DecodingBackendFor final : public DecodingBackend {
    using Elements = typename Node::ElementIterator;
    using Members = typename Node::MemberIterator;

    // A Node without a static format member is tagged other, which makes decodeAt go through
    // VirtualNode. The tag jsonDOM makes decodeAt unpack the NodeRef as JSONNode, so no other Node
    // type may carry it.
    static constexpr NodeFormat nodeFormat() {
        if constexpr (requires { Node::format; }) return Node::format;
        else return NodeFormat::other;
    }

public:
    DecodingBackendFor() : DecodingBackend(nodeFormat()) {}

    ValueKind kind(const NodeRef& n) const override { return node(n).kind(); }
    bool isNil(const NodeRef& n) const override { return node(n).isNil(); }
    bool boolValue(const NodeRef& n, bool& out) const override { return node(n).boolValue(out); }
    bool numberValue(const NodeRef& n, NumberValue& out) const override { return node(n).numberValue(out); }
    bool textValue(const NodeRef& n, std::string_view& out) const override { return node(n).textValue(out); }
    ReadResult dataValue(const NodeRef& n, Data& out) const override { return node(n).dataValue(out); }
    ReadResult dateValue(const NodeRef& n, Date& out) const override { return node(n).dateValue(out); }

    bool elements(const NodeRef& n, Cursor& cursor, std::size_t& count) const override {
        Elements begin, end;
        // On false the cursor and count of the caller must not be used: begin and end were never
        // packed into it.
        if (!node(n).elements(begin, end, count)) return false;
        cursor.position = NodeRef::of(begin);
        cursor.end = NodeRef::of(end);
        return true;
    }
    bool elementsAtEnd(const Cursor& cursor) const override {
        // Written with != so that the iterator type needs no ==, the same demand the loops in the
        // decoding templates make. Both ends must be unpacked as the type that elements() packed.
        return !(cursor.position.as<Elements>() != cursor.end.as<Elements>());
    }
    void nextElement(Cursor& cursor) const override {
        // The iterator is type-erased in the cursor, so advancing means unpacking it, stepping it
        // and packing it again. The cursor must not be at its end.
        Elements it = cursor.position.as<Elements>();
        ++it;
        cursor.position = NodeRef::of(it);
    }
    NodeRef element(const Cursor& cursor) const override {
        return NodeRef::of(Node::element(cursor.position.as<Elements>()));
    }

    // Same protocol as elements(), but the cursor now holds member iterators; it belongs with
    // membersAtEnd, nextMember, memberKey and memberValue, not with the element calls.
    bool members(const NodeRef& n, Cursor& cursor, std::size_t& count) const override {
        Members begin, end;
        if (!node(n).members(begin, end, count)) return false;
        cursor.position = NodeRef::of(begin);
        cursor.end = NodeRef::of(end);
        return true;
    }
    bool membersAtEnd(const Cursor& cursor) const override {
        return !(cursor.position.as<Members>() != cursor.end.as<Members>());
    }
    void nextMember(Cursor& cursor) const override {
        Members it = cursor.position.as<Members>();
        ++it;
        cursor.position = NodeRef::of(it);
    }
    std::string_view memberKey(const Cursor& cursor) const override {
        return Node::memberKey(cursor.position.as<Members>());
    }
    NodeRef memberValue(const Cursor& cursor) const override {
        return NodeRef::of(Node::memberValue(cursor.position.as<Members>()));
    }
    bool findMember(const NodeRef& n, std::string_view key, NodeRef& out) const override {
        // Node must be default constructible for this. out is written on success alone, so a
        // caller's earlier value survives a missing key.
        Node found;
        if (!node(n).findMember(key, found)) return false;
        out = NodeRef::of(found);
        return true;
    }

    // Counts past capacity so the caller can tell that its buffer was too small: with 5 members
    // and capacity 2, the first 2 are written and 5 is returned. A value that is not keyed gives
    // 0, the same as an empty keyed value.
    std::size_t collectMembers(const NodeRef& n, MemberEntry* out, std::size_t capacity) const override {
        Members it, end;
        std::size_t count = 0;
        if (!node(n).members(it, end, count)) return 0;
        std::size_t index = 0;
        for (; it != end; ++it, ++index)
            if (index < capacity) out[index] = MemberEntry{Node::memberKey(it), NodeRef::of(Node::memberValue(it))};
        return index;
    }

private:
    // The NodeRef must have been packed from this same Node type; as<Node>() is given no other
    // hint of what it holds.
    static Node node(const NodeRef& n) { return n.as<Node>(); }
};

} // namespace Foundation::detail

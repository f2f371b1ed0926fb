/*
 * Pairs a backend pointer with an opaque handle, so that templates can treat a value of whatever
 * format as a small object. Questions go to the backend along with the handle. Lists and keyed
 * values are walked with iterators that hold a cursor, and element() or memberValue() turns a
 * position back into a node. The backend is not owned and must outlive the nodes and iterators
 * made from it.
 */
#pragma once

#include "Platform/Foundation/Coding/DecodingBackend.hpp"

namespace Foundation::detail {

// A value seen through the virtual reader interface: lets the decoding templates run inside
// hand-written decode functions, whatever the format.
class VirtualNode {
public:
    // Iteration ends by asking the backend; the end iterator only marks the range.
    class ElementIterator {
    public:
        // Has no backend, which makes it the end mark; comparing from it gives false at once.
        ElementIterator() = default;
        ElementIterator(const DecodingBackend* backend, Cursor cursor) : backend_(backend), cursor_(cursor) {}
        ElementIterator& operator++() {
            backend_->nextElement(cursor_);
            return *this;
        }
        // The right-hand side is ignored, so the moving iterator must stand on the left, as it
        // does in a range loop. Over three elements this is true three times, then false.
        bool operator!=(const ElementIterator&) const { return backend_ && !backend_->elementsAtEnd(cursor_); }

    private:
        // element() needs the private backend and cursor to fetch the value.
        friend class VirtualNode;
        const DecodingBackend* backend_ = nullptr;
        Cursor cursor_;
    };

    class MemberIterator {
    public:
        MemberIterator() = default;
        MemberIterator(const DecodingBackend* backend, Cursor cursor) : backend_(backend), cursor_(cursor) {}
        MemberIterator& operator++() {
            backend_->nextMember(cursor_);
            return *this;
        }
        // One-sided like the element test, but it asks membersAtEnd(), as a backend may step
        // through members differently.
        bool operator!=(const MemberIterator&) const { return backend_ && !backend_->membersAtEnd(cursor_); }

    private:
        friend class VirtualNode;
        const DecodingBackend* backend_ = nullptr;
        Cursor cursor_;
    };

    // Makes a placeholder to be filled in later, for instance as the out argument of findMember().
    VirtualNode() = default;
    VirtualNode(const DecodingBackend* backend, NodeRef ref) : backend_(backend), ref_(ref) {}

    const DecodingBackend* backend() const { return backend_; }
    const NodeRef& ref() const { return ref_; }

    // This and the reads below use backend_ without a null test, so they must not be called on a
    // default-made node.
    ValueKind kind() const { return backend_->kind(ref_); }
    bool isNil() const { return backend_->isNil(ref_); }
    bool boolValue(bool& out) const { return backend_->boolValue(ref_, out); }
    bool numberValue(NumberValue& out) const { return backend_->numberValue(ref_, out); }
    bool textValue(std::string_view& out) const { return backend_->textValue(ref_, out); }
    ReadResult dataValue(Data& out) const { return backend_->dataValue(ref_, out); }
    ReadResult dateValue(Date& out) const { return backend_->dateValue(ref_, out); }

    bool elements(ElementIterator& begin, ElementIterator& end, std::size_t& count) const {
        Cursor cursor;
        // On false begin and end are left as they were, so the caller must test the result before
        // looping.
        if (!backend_->elements(ref_, cursor, count)) return false;
        begin = ElementIterator(backend_, cursor);
        end = ElementIterator();
        return true;
    }
    // Needs an iterator that stands on an element; the end mark has no backend to ask.
    static VirtualNode element(const ElementIterator& it) {
        return VirtualNode(it.backend_, it.backend_->element(it.cursor_));
    }

    bool members(MemberIterator& begin, MemberIterator& end, std::size_t& count) const {
        Cursor cursor;
        if (!backend_->members(ref_, cursor, count)) return false;
        begin = MemberIterator(backend_, cursor);
        end = MemberIterator();
        return true;
    }
    // The text is a view handed on from the backend, not a copy made here.
    static std::string_view memberKey(const MemberIterator& it) { return it.backend_->memberKey(it.cursor_); }
    static VirtualNode memberValue(const MemberIterator& it) {
        return VirtualNode(it.backend_, it.backend_->memberValue(it.cursor_));
    }
    // out is assigned only when the key is found; otherwise it keeps its former value, so the
    // result has to be tested.
    bool findMember(std::string_view key, VirtualNode& out) const {
        NodeRef found;
        if (!backend_->findMember(ref_, key, found)) return false;
        out = VirtualNode(backend_, found);
        return true;
    }

private:
    const DecodingBackend* backend_ = nullptr;
    NodeRef ref_;
};

} // namespace Foundation::detail

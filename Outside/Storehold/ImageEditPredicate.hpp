/*
 * Holds one of three cases in a variant: callers build a value through a named factory, and
 * readers ask for the case with is or as. The case constructor is private, so outside code cannot
 * wrap a case without a factory.
 */
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace Storehold {

// Which image edits a query means: every one, the one of a local identifier, or those of the
// draft with a local identifier.
class ImageEditPredicate {
public:
    struct All {
        friend bool operator==(const All&, const All&) = default;
    };
    struct LocalId {
        std::string localId;
        friend bool operator==(const LocalId&, const LocalId&) = default;
    };
    struct TipEditLocalId {
        std::string tipEditLocalId;
        friend bool operator==(const TipEditLocalId&, const TipEditLocalId&) = default;
    };

    static ImageEditPredicate all() { return ImageEditPredicate(All{}); }
    static ImageEditPredicate localId(std::string localId) { return ImageEditPredicate(LocalId{std::move(localId)}); }
    static ImageEditPredicate tipEditLocalId(std::string tipEditLocalId) {
        return ImageEditPredicate(TipEditLocalId{std::move(tipEditLocalId)});
    }

    template <class Case>
    bool is() const {
        return std::holds_alternative<Case>(value_);
    }
    // Returns null when another case is held; otherwise the pointer refers into this object and
    // must not outlive it.
    template <class Case>
    const Case* as() const {
        return std::get_if<Case>(&value_);
    }

    // The case counts as well as the text: localId("a") does not equal tipEditLocalId("a").
    friend bool operator==(const ImageEditPredicate&, const ImageEditPredicate&) = default;

private:
    template <class Case>
    explicit ImageEditPredicate(Case value) : value_(std::move(value)) {}

    std::variant<All, LocalId, TipEditLocalId> value_;
};

} // namespace Storehold

#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace Storehold {

// Which tip drafts a query means: the draft of a local identifier, or the drafts that edit the
// published tip of a remote identifier.
class TipEditPredicate {
public:
    struct LocalId {
        std::string localId;
        friend bool operator==(const LocalId&, const LocalId&) = default;
    };
    struct RemoteId {
        std::int64_t remoteId;
        friend bool operator==(const RemoteId&, const RemoteId&) = default;
    };

    static TipEditPredicate localId(std::string localId) { return TipEditPredicate(LocalId{std::move(localId)}); }
    static TipEditPredicate remoteId(std::int64_t remoteId) { return TipEditPredicate(RemoteId{remoteId}); }

    template <class Case>
    bool is() const {
        return std::holds_alternative<Case>(value_);
    }
    template <class Case>
    const Case* as() const {
        return std::get_if<Case>(&value_);
    }

    friend bool operator==(const TipEditPredicate&, const TipEditPredicate&) = default;

private:
    template <class Case>
    explicit TipEditPredicate(Case value) : value_(std::move(value)) {}

    std::variant<LocalId, RemoteId> value_;
};

} // namespace Storehold

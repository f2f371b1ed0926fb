#pragma once

#include "Outside/Storehold/ResultsCollection.hpp"
#include "Platform/Base/Error.hpp"
#include "Platform/Base/Result.hpp"

#include <cstddef>
#include <optional>
#include <utility>
#include <variant>

namespace Storehold {

// One report of an observed query, in this case order: the first report of the current matches
// (once, when the observation starts), a report after the matches changed, an error (after which
// the observation has ended), and the end of the observation because its store was closed.
template <class T>
class ResultsCollectionChange {
public:
    struct Initial {
        ResultsCollection<T> results;
    };
    struct Update {
        ResultsCollection<T> results;
    };
    struct Error {
        Base::AnyError error;
    };
    struct Invalidated {};

    static ResultsCollectionChange initial(ResultsCollection<T> results) {
        return ResultsCollectionChange(Initial{std::move(results)});
    }
    static ResultsCollectionChange update(ResultsCollection<T> results) {
        return ResultsCollectionChange(Update{std::move(results)});
    }
    static ResultsCollectionChange error(Base::AnyError error) {
        return ResultsCollectionChange(Error{std::move(error)});
    }
    static ResultsCollectionChange invalidated() { return ResultsCollectionChange(Invalidated{}); }

    template <class Case>
    bool is() const {
        return std::holds_alternative<Case>(value_);
    }
    template <class Case>
    const Case* as() const {
        return std::get_if<Case>(&value_);
    }
    // The case's position: 0 initial, 1 update, 2 error, 3 invalidated.
    std::size_t index() const { return value_.index(); }

    // The collection of an initial report or an update, or the error; absent for the end.
    std::optional<Base::Result<ResultsCollection<T>, Base::AnyError>> result() const {
        using R = Base::Result<ResultsCollection<T>, Base::AnyError>;
        if (const auto* initial = as<Initial>()) return R::success(initial->results);
        if (const auto* update = as<Update>()) return R::success(update->results);
        if (const auto* failure = as<Error>()) return R::failure(failure->error);
        return std::nullopt;
    }

private:
    template <class Case>
    explicit ResultsCollectionChange(Case value) : value_(std::move(value)) {}

    std::variant<Initial, Update, Error, Invalidated> value_;
};

} // namespace Storehold

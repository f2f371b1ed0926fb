#pragma once

#include "Platform/Base/Assertions.hpp"
#include "Platform/Base/Error.hpp"
#include "Platform/Base/Result.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Storehold {

// The matches of a query, in the store's order. Each element is either the decoded value or the
// error met while decoding that one record, so a bad record does not fail the query.
//
// A collection from a database is live: each read shows the database as it is then (the query
// runs again only after a change). A collection made from a list holds that list. Copies are
// cheap and share what they read. Reading never throws: a database that cannot be read reads as
// empty (and the failure is logged).
template <class T>
class ResultsCollection {
public:
    using Element = Base::Result<T, Base::AnyError>;
    using Elements = std::vector<Element>;

    // Where a collection's elements come from.
    class Source {
    public:
        virtual ~Source() = default;
        // The current elements; never null.
        virtual std::shared_ptr<const Elements> elements() const = 0;
        // How many there are now, and the one at an index (absent past the end): a source that
        // holds its elements in another shape answers these without building the whole list.
        virtual std::size_t count() const { return elements()->size(); }
        virtual std::optional<Element> element(std::size_t index) const {
            const auto all = elements();
            if (index >= all->size()) return std::nullopt;
            return (*all)[index];
        }
    };

    // Empty.
    ResultsCollection() = default;
    // Holds exactly these elements.
    explicit ResultsCollection(Elements elements)
        : source_(std::make_shared<const Fixed>(std::make_shared<const Elements>(std::move(elements)))) {}
    // Reads from the source at each use.
    explicit ResultsCollection(std::shared_ptr<const Source> source) : source_(std::move(source)) {}

    // The first element, absent when the collection is empty.
    std::optional<Element> first() const { return source_ ? source_->element(0) : std::nullopt; }
    std::size_t count() const { return source_ ? source_->count() : 0; }
    bool isEmpty() const { return count() == 0; }
    // An index past the end stops the process.
    Element operator[](std::size_t index) const {
        auto element = source_ ? source_->element(index) : std::nullopt;
        if (!element) Base::fatalError("ResultsCollection: index out of range");
        return std::move(*element);
    }

    // The elements as they are now, unchanged by later writes: take one to walk the collection.
    std::shared_ptr<const Elements> snapshot() const { return source_ ? source_->elements() : empty(); }

private:
    class Fixed final : public Source {
    public:
        explicit Fixed(std::shared_ptr<const Elements> elements) : elements_(std::move(elements)) {}
        std::shared_ptr<const Elements> elements() const override { return elements_; }

    private:
        std::shared_ptr<const Elements> elements_;
    };

    static const std::shared_ptr<const Elements>& empty() {
        static const std::shared_ptr<const Elements> none = std::make_shared<const Elements>();
        return none;
    }

    std::shared_ptr<const Source> source_;
};

} // namespace Storehold

#pragma once

#include "Outside/Storehold/TipEditDataStoreProtocol.hpp"

#include <cstddef>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Storehold::Testing {

// A recording tip-draft store for tests of the code that uses one. Every call is recorded by name
// in order (calls()); each answer and each failure is set by the test. Observations report only
// what the test sends them, synchronously on the test's thread, so a test decides when the first
// report comes (never inside the registering call) and can script each report: initial, update,
// error, or an element that did not decode. An observation whose token was invalidated or
// released hears nothing more.
class FakeTipEditDataStore final : public TipEditDataStoreProtocol {
public:
    using TipEditChange = ResultsCollectionChange<Entityset::TipEditSeed>;
    using ImageEditChange = ResultsCollectionChange<Entityset::ImageEdit>;
    using TipEditElement = ResultsCollection<Entityset::TipEditSeed>::Element;
    using ImageEditElement = ResultsCollection<Entityset::ImageEdit>::Element;

    FakeTipEditDataStore() = default;

    // Answers: newTipEdit and createTipEdit return these seeds (empty ones until set), unless a
    // failure is set, which they throw. deleteTipEdits throws its failure when one is set.
    void setNewTipEdit(Entityset::TipEditSeed seed);
    void setNewTipEditFailure(std::exception_ptr failure);
    void setCreatedTipEdit(Entityset::TipEditSeed seed);
    void setCreateTipEditFailure(std::exception_ptr failure);
    void setDeleteTipEditsFailure(std::exception_ptr failure);
    // What tipEdits() answers, whatever the predicate.
    void setTipEdits(std::vector<TipEditElement> elements);

    // "newTipEdit", "createTipEdit", "tipEdits", "observeTipEdits", "observeImageEdits",
    // "storeTipEdit", "updateImageEdit", "deleteTipEdits", in call order.
    std::vector<std::string> calls() const;
    std::vector<Entityset::Tip> createdFromTips() const;
    std::vector<TipEditPredicate> readPredicates() const;
    std::vector<TipEditPredicate> deletedPredicates() const;
    std::vector<Entityset::TipEditSeed> storedTipEdits() const;
    std::vector<Entityset::ImageEdit> updatedImageEdits() const;

    // Observations, in the order they were started.
    std::size_t tipEditObservationCount() const;
    std::size_t imageEditObservationCount() const;
    TipEditPredicate tipEditObservationPredicate(std::size_t index) const;
    ImageEditPredicate imageEditObservationPredicate(std::size_t index) const;
    bool isTipEditObservationActive(std::size_t index) const;
    bool isImageEditObservationActive(std::size_t index) const;
    int tipEditObservationInvalidations(std::size_t index) const;
    int imageEditObservationInvalidations(std::size_t index) const;

    // Sends the report to the observation (the latest when no index is given); returns whether it
    // was delivered (false once the observation ended).
    bool reportTipEdits(const TipEditChange& change, std::optional<std::size_t> index = std::nullopt);
    bool reportImageEdits(const ImageEditChange& change, std::optional<std::size_t> index = std::nullopt);

    Entityset::TipEditSeed newTipEdit() override;
    Entityset::TipEditSeed createTipEdit(const Entityset::Tip& tip) override;
    ResultsCollection<Entityset::TipEditSeed> tipEdits(const TipEditPredicate& predicate) override;
    std::shared_ptr<HandlerToken> observeTipEdits(const TipEditPredicate& predicate, TipEditHandler handler) override;
    std::shared_ptr<HandlerToken> observeImageEdits(const ImageEditPredicate& predicate,
                                                    ImageEditHandler handler) override;
    void storeTipEdit(const Entityset::TipEditSeed& seed) override;
    void updateImageEdit(const Entityset::ImageEdit& imageEdit) override;
    void deleteTipEdits(const TipEditPredicate& predicate) override;

private:
    template <class Predicate, class Handler>
    struct Observation {
        Predicate predicate;
        Handler handler;
        bool active = true;
        int invalidations = 0;
    };
    using TipEditObservation = Observation<TipEditPredicate, TipEditHandler>;
    using ImageEditObservation = Observation<ImageEditPredicate, ImageEditHandler>;

    template <class Entry>
    std::shared_ptr<HandlerToken> tokenFor(const std::shared_ptr<Entry>& observation);
    template <class Entry, class Change>
    bool report(const std::vector<std::shared_ptr<Entry>>& list, const Change& change,
                std::optional<std::size_t> index);
    void record(std::string call);

    // Shared with the tokens, which may outlive the fake.
    const std::shared_ptr<std::mutex> mutex_ = std::make_shared<std::mutex>();
    std::vector<std::string> calls_;
    Entityset::TipEditSeed newTipEdit_;
    Entityset::TipEditSeed createdTipEdit_;
    std::exception_ptr newTipEditFailure_;
    std::exception_ptr createTipEditFailure_;
    std::exception_ptr deleteTipEditsFailure_;
    std::vector<TipEditElement> tipEdits_;
    std::vector<Entityset::Tip> createdFromTips_;
    std::vector<TipEditPredicate> readPredicates_;
    std::vector<TipEditPredicate> deletedPredicates_;
    std::vector<Entityset::TipEditSeed> storedTipEdits_;
    std::vector<Entityset::ImageEdit> updatedImageEdits_;
    std::vector<std::shared_ptr<TipEditObservation>> tipEditObservations_;
    std::vector<std::shared_ptr<ImageEditObservation>> imageEditObservations_;
};

} // namespace Storehold::Testing

/*
 * Plays a tip edit store from a script: the test sets answers and failures beforehand, and each
 * store call adds its name to one log and, where it has arguments, keeps them in a list or an
 * observation. Reads do not reflect writes, so storing or deleting leaves the answer of tipEdits()
 * as the test set it. Observations stay in their lists after they end, which keeps their indexes
 * stable; tokens only change their state, under the mutex they share with the store. Changes reach
 * handlers through the two report functions alone.
 */
#include "Outside/Storehold/Testing/FakeTipEditDataStore.hpp"

#include "Outside/Storehold/AnyHandlerToken.hpp"
#include "Platform/Base/Assertions.hpp"

#include <utility>

namespace Storehold::Testing {

// The caller must already hold *mutex_; locking it again here would deadlock, as std::mutex is not
// recursive. Calls are logged before a set failure is thrown, so failed ones appear too.
void FakeTipEditDataStore::record(std::string call) {
    calls_.push_back(std::move(call));
}

void FakeTipEditDataStore::setNewTipEdit(Entityset::TipEditSeed seed) {
    std::lock_guard lock(*mutex_);
    newTipEdit_ = std::move(seed);
}

// The failure stays for every later newTipEdit() until it is replaced; a null pointer lifts it.
void FakeTipEditDataStore::setNewTipEditFailure(std::exception_ptr failure) {
    std::lock_guard lock(*mutex_);
    newTipEditFailure_ = std::move(failure);
}

void FakeTipEditDataStore::setCreatedTipEdit(Entityset::TipEditSeed seed) {
    std::lock_guard lock(*mutex_);
    createdTipEdit_ = std::move(seed);
}

void FakeTipEditDataStore::setCreateTipEditFailure(std::exception_ptr failure) {
    std::lock_guard lock(*mutex_);
    createTipEditFailure_ = std::move(failure);
}

void FakeTipEditDataStore::setDeleteTipEditsFailure(std::exception_ptr failure) {
    std::lock_guard lock(*mutex_);
    deleteTipEditsFailure_ = std::move(failure);
}

// These elements are the answer to every tipEdits() call, whatever its predicate: the fake records
// predicates but filters nothing.
void FakeTipEditDataStore::setTipEdits(std::vector<TipEditElement> elements) {
    std::lock_guard lock(*mutex_);
    tipEdits_ = std::move(elements);
}

std::vector<std::string> FakeTipEditDataStore::calls() const {
    std::lock_guard lock(*mutex_);
    return calls_;
}

std::vector<Entityset::Tip> FakeTipEditDataStore::createdFromTips() const {
    std::lock_guard lock(*mutex_);
    return createdFromTips_;
}

// Holds the predicates of tipEdits() calls only; those of observations are kept with the
// observation.
std::vector<TipEditPredicate> FakeTipEditDataStore::readPredicates() const {
    std::lock_guard lock(*mutex_);
    return readPredicates_;
}

std::vector<TipEditPredicate> FakeTipEditDataStore::deletedPredicates() const {
    std::lock_guard lock(*mutex_);
    return deletedPredicates_;
}

std::vector<Entityset::TipEditSeed> FakeTipEditDataStore::storedTipEdits() const {
    std::lock_guard lock(*mutex_);
    return storedTipEdits_;
}

std::vector<Entityset::ImageEdit> FakeTipEditDataStore::updatedImageEdits() const {
    std::lock_guard lock(*mutex_);
    return updatedImageEdits_;
}

// Counts every observation ever started, ended ones included.
std::size_t FakeTipEditDataStore::tipEditObservationCount() const {
    std::lock_guard lock(*mutex_);
    return tipEditObservations_.size();
}

std::size_t FakeTipEditDataStore::imageEditObservationCount() const {
    std::lock_guard lock(*mutex_);
    return imageEditObservations_.size();
}

// Indexes count from 0 in the order the observations were started; one past the end makes at()
// throw std::out_of_range.
TipEditPredicate FakeTipEditDataStore::tipEditObservationPredicate(std::size_t index) const {
    std::lock_guard lock(*mutex_);
    return tipEditObservations_.at(index)->predicate;
}

ImageEditPredicate FakeTipEditDataStore::imageEditObservationPredicate(std::size_t index) const {
    std::lock_guard lock(*mutex_);
    return imageEditObservations_.at(index)->predicate;
}

bool FakeTipEditDataStore::isTipEditObservationActive(std::size_t index) const {
    std::lock_guard lock(*mutex_);
    return tipEditObservations_.at(index)->active;
}

bool FakeTipEditDataStore::isImageEditObservationActive(std::size_t index) const {
    std::lock_guard lock(*mutex_);
    return imageEditObservations_.at(index)->active;
}

// Counts explicit invalidate() calls only. Two of them followed by the token's destruction give 2,
// while a token merely dropped gives 0 with the observation inactive.
int FakeTipEditDataStore::tipEditObservationInvalidations(std::size_t index) const {
    std::lock_guard lock(*mutex_);
    return tipEditObservations_.at(index)->invalidations;
}

int FakeTipEditDataStore::imageEditObservationInvalidations(std::size_t index) const {
    std::lock_guard lock(*mutex_);
    return imageEditObservations_.at(index)->invalidations;
}

// One token class serves both kinds of observation, which need only an active flag, an
// invalidation count and a handler.
template <class Entry>
std::shared_ptr<HandlerToken> FakeTipEditDataStore::tokenFor(const std::shared_ptr<Entry>& observation) {
    // Every invalidate() is counted, also a repeated one, as a token that ends once would hide it.
    class Token final : public HandlerToken {
    public:
        // Weak pointers let a token outlive the store: ending it then finds nothing to lock and
        // returns.
        Token(std::weak_ptr<std::mutex> mutex, std::weak_ptr<Entry> observation)
            : mutex_(std::move(mutex)), observation_(std::move(observation)) {}
        // Dropping the token ends the observation as well, without raising the count.
        ~Token() override { end(false); }
        void invalidate() override { end(true); }

    private:
        void end(bool counted) {
            // Declared before the lock guard, this pointer is destroyed after it, so the mutex
            // still exists when it is unlocked even if the store goes meanwhile.
            auto mutex = mutex_.lock();
            auto observation = observation_.lock();
            if (!mutex || !observation) return;
            std::lock_guard lock(*mutex);
            observation->active = false;
            if (counted) ++observation->invalidations;
            // What the handler holds may hold this store (a cycle otherwise).
            observation->handler = nullptr;
        }
        std::weak_ptr<std::mutex> mutex_;
        std::weak_ptr<Entry> observation_;
    };
    return std::make_shared<Token>(mutex_, observation);
}

// Both report functions pass their own member list by reference; it is read only under the lock
// taken here.
template <class Entry, class Change>
bool FakeTipEditDataStore::report(const std::vector<std::shared_ptr<Entry>>& list, const Change& change,
                                  std::optional<std::size_t> index) {
    decltype(Entry::handler) handler;
    {
        std::lock_guard lock(*mutex_);
        // Checked before the subtraction below, which would wrap around to the largest size_t for
        // an empty list.
        if (list.empty()) Base::preconditionFailure("FakeTipEditDataStore: a report without an observation");
        // Without an index the newest observation is meant: of three, 3 - 1 = 2.
        const auto& observation = list.at(index.value_or(list.size() - 1));
        // An ended observation has lost its handler, so this check also keeps an empty function
        // from being called. The false result tells the test that nothing was delivered.
        if (!observation->active) return false;
        handler = observation->handler;
    }
    // A copy, outside the lock: the handler may invalidate its own token or start observations.
    handler(change);
    return true;
}

bool FakeTipEditDataStore::reportTipEdits(const TipEditChange& change, std::optional<std::size_t> index) {
    return report(tipEditObservations_, change, index);
}

bool FakeTipEditDataStore::reportImageEdits(const ImageEditChange& change, std::optional<std::size_t> index) {
    return report(imageEditObservations_, change, index);
}

Entityset::TipEditSeed FakeTipEditDataStore::newTipEdit() {
    std::lock_guard lock(*mutex_);
    record("newTipEdit");
    if (newTipEditFailure_) std::rethrow_exception(newTipEditFailure_);
    return newTipEdit_;
}

Entityset::TipEditSeed FakeTipEditDataStore::createTipEdit(const Entityset::Tip& tip) {
    std::lock_guard lock(*mutex_);
    record("createTipEdit");
    // Kept before the failure check, so the tip of a failed call can be inspected. The seed
    // returned is the one the test set and is not derived from this tip.
    createdFromTips_.push_back(tip);
    if (createTipEditFailure_) std::rethrow_exception(createTipEditFailure_);
    return createdTipEdit_;
}

ResultsCollection<Entityset::TipEditSeed> FakeTipEditDataStore::tipEdits(const TipEditPredicate& predicate) {
    std::lock_guard lock(*mutex_);
    record("tipEdits");
    readPredicates_.push_back(predicate);
    return ResultsCollection<Entityset::TipEditSeed>(tipEdits_);
}

std::shared_ptr<HandlerToken> FakeTipEditDataStore::observeTipEdits(const TipEditPredicate& predicate,
                                                                    TipEditHandler handler) {
    // The predicate is stored for the test to inspect, not applied: a reported change reaches the
    // handler as given. Registering does not call the handler.
    auto observation = std::make_shared<TipEditObservation>(TipEditObservation{predicate, std::move(handler)});
    {
        std::lock_guard lock(*mutex_);
        record("observeTipEdits");
        tipEditObservations_.push_back(observation);
    }
    return tokenFor(observation);
}

std::shared_ptr<HandlerToken> FakeTipEditDataStore::observeImageEdits(const ImageEditPredicate& predicate,
                                                                      ImageEditHandler handler) {
    // Image edit observations have a list of their own, so their indexes run separately from those
    // of tip edits.
    auto observation = std::make_shared<ImageEditObservation>(ImageEditObservation{predicate, std::move(handler)});
    {
        std::lock_guard lock(*mutex_);
        record("observeImageEdits");
        imageEditObservations_.push_back(observation);
    }
    return tokenFor(observation);
}

void FakeTipEditDataStore::storeTipEdit(const Entityset::TipEditSeed& seed) {
    std::lock_guard lock(*mutex_);
    record("storeTipEdit");
    // Appends without looking for an earlier entry, so storing the same seed twice leaves two.
    storedTipEdits_.push_back(seed);
}

void FakeTipEditDataStore::updateImageEdit(const Entityset::ImageEdit& imageEdit) {
    std::lock_guard lock(*mutex_);
    record("updateImageEdit");
    updatedImageEdits_.push_back(imageEdit);
}

void FakeTipEditDataStore::deleteTipEdits(const TipEditPredicate& predicate) {
    std::lock_guard lock(*mutex_);
    record("deleteTipEdits");
    // Recorded ahead of the throw, so a test can see what a failed deletion was asked to remove.
    deletedPredicates_.push_back(predicate);
    if (deleteTipEditsFailure_) std::rethrow_exception(deleteTipEditsFailure_);
}

} // namespace Storehold::Testing

#pragma once

#include "Outside/Entityset/ImageEdit.hpp"
#include "Outside/Entityset/Tip.hpp"
#include "Outside/Entityset/TipEditSeed.hpp"
#include "Outside/Storehold/HandlerToken.hpp"
#include "Outside/Storehold/ImageEditPredicate.hpp"
#include "Outside/Storehold/ResultsCollection.hpp"
#include "Outside/Storehold/ResultsCollectionChange.hpp"
#include "Outside/Storehold/TipEditPredicate.hpp"

#include <functional>
#include <memory>

namespace Storehold {

// The local store of tip drafts and of the image edits of their sections. A draft read from the
// store carries the current state of its image edits. Observations report on the main queue,
// never inside the call that starts them: first the current matches, then an update after each
// change, or one error that ends the observation. Owned by std::shared_ptr.
class TipEditDataStoreProtocol {
public:
    using TipEditHandler = std::function<void(ResultsCollectionChange<Entityset::TipEditSeed>)>;
    using ImageEditHandler = std::function<void(ResultsCollectionChange<Entityset::ImageEdit>)>;

    virtual ~TipEditDataStoreProtocol() = default;
    TipEditDataStoreProtocol(const TipEditDataStoreProtocol&) = delete;
    TipEditDataStoreProtocol& operator=(const TipEditDataStoreProtocol&) = delete;

    // A new, empty draft with a new local identifier, stored. Throws when it cannot be stored.
    virtual Entityset::TipEditSeed newTipEdit() = 0;
    // A new draft that edits the published tip: its title and sections, each section's image as
    // an image edit already on the server. Stored; throws when it cannot be.
    virtual Entityset::TipEditSeed createTipEdit(const Entityset::Tip& tip) = 0;

    // The drafts that match, read once.
    virtual ResultsCollection<Entityset::TipEditSeed> tipEdits(const TipEditPredicate& predicate) = 0;
    virtual std::shared_ptr<HandlerToken> observeTipEdits(const TipEditPredicate& predicate,
                                                          TipEditHandler handler) = 0;
    virtual std::shared_ptr<HandlerToken> observeImageEdits(const ImageEditPredicate& predicate,
                                                            ImageEditHandler handler) = 0;

    // Stores the draft under its local identifier, with its sections and image edits, replacing
    // what was stored for it. Throws when it cannot be stored.
    virtual void storeTipEdit(const Entityset::TipEditSeed& seed) = 0;
    // Stores the new state of an image edit of a draft (the uploader's progress). Nothing when no
    // image edit has its local identifier; throws when it cannot be stored.
    virtual void updateImageEdit(const Entityset::ImageEdit& imageEdit) = 0;

    // Deletes the drafts that match, with their image edits. Throws when it cannot.
    virtual void deleteTipEdits(const TipEditPredicate& predicate) = 0;

protected:
    TipEditDataStoreProtocol() = default;
};

} // namespace Storehold

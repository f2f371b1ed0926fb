#pragma once

#include "Outside/Storehold/Database.hpp"
#include "Outside/Storehold/TipEditDataStoreProtocol.hpp"

#include <memory>
#include <string_view>

namespace Storehold {

// The tip-draft store over the app database. A draft is one row with its sections in order, an
// image section naming the image edit it shows; image edits are rows of their own beside the
// draft, so the uploader can move them on while the draft is edited. A draft whose section
// names a missing or unreadable image edit, or an image edit with an unknown source or status,
// reads as an error element. Drafts are ordered by when they were first stored, image edits by
// draft, then by their section's position.
class TipEditDataStore final : public TipEditDataStoreProtocol {
public:
    static constexpr std::string_view tipEditsTable = "tip_edits";
    static constexpr std::string_view imageEditsTable = "image_edits";

    explicit TipEditDataStore(std::shared_ptr<Database> database);

    Entityset::TipEditSeed newTipEdit() override;
    Entityset::TipEditSeed createTipEdit(const Entityset::Tip& tip) override;

    ResultsCollection<Entityset::TipEditSeed> tipEdits(const TipEditPredicate& predicate) override;
    std::shared_ptr<HandlerToken> observeTipEdits(const TipEditPredicate& predicate, TipEditHandler handler) override;
    std::shared_ptr<HandlerToken> observeImageEdits(const ImageEditPredicate& predicate,
                                                    ImageEditHandler handler) override;

    void storeTipEdit(const Entityset::TipEditSeed& seed) override;
    void updateImageEdit(const Entityset::ImageEdit& imageEdit) override;
    void deleteTipEdits(const TipEditPredicate& predicate) override;

    const std::shared_ptr<Database>& database() const { return database_; }

private:
    std::shared_ptr<Database> database_;
};

} // namespace Storehold

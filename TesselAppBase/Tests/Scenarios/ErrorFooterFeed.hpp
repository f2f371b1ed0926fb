/*
 * Stands in for a host screen's failed feed, acting at once as the list's data source, its layout
 * delegate, the footer's model and the footer's delegate. makeList registers the footer and
 * connects the list to the feed; the list then asks for a footer size and a footer view, and both
 * answers draw on the feed's own texts. A tap on retry comes back through the footer's delegate
 * and is counted.
 */
#pragma once

#include "Platform/Foundation/Values/IndexPath.hpp"
#include "Platform/UIKit/Lists/UICollectionView.hpp"
#include "Platform/UIKit/Lists/UICollectionViewCell.hpp"
#include "Platform/UIKit/Lists/UICollectionViewDataSource.hpp"
#include "Platform/UIKit/Lists/UICollectionViewDelegateFlowLayout.hpp"
#include "Platform/UIKit/Lists/UICollectionViewFlowLayout.hpp"
#include "TesselAppBase/Main/Views/ErrorCollectionReusableView.hpp"
#include "TesselAppBase/Main/Views/ErrorCollectionReusableViewDelegate.hpp"
#include "TesselAppBase/Main/Views/ErrorCollectionReusableViewModelProtocol.hpp"

#include <memory>
#include <string>

namespace Scenarios {

// A feed that failed to load, as a host screen lists it: no items, the error footer below them
// with the error's texts and a retry button, sized by the footer's own height for the width.
// Hears the retries.
class ErrorFooterFeed final : public UIKit::UICollectionViewDataSource,
                              public UIKit::UICollectionViewDelegateFlowLayout,
                              public TesselAppBase::ErrorCollectionReusableViewDelegate,
                              public TesselAppBase::ErrorCollectionReusableViewModelProtocol,
                              public std::enable_shared_from_this<ErrorFooterFeed> {
public:
    static constexpr const char* footerIdentifier = "error";

    // The list, filling the view, fed by the feed (which the caller keeps).
    std::shared_ptr<UIKit::UICollectionView> makeList(UIKit::UIView& in) {
        auto list = UIKit::make<UIKit::UICollectionView>(in.bounds(), UIKit::make<UIKit::UICollectionViewFlowLayout>());
        list->setAutoresizingMask(UIKit::UIViewAutoresizing::flexibleWidth() | UIKit::UIViewAutoresizing::flexibleHeight());
        // The factory is registered under the same kind and identifier that the dequeue below
        // uses, and must be in place before the list first asks for a footer.
        list->registerSupplementary([] { return UIKit::make<TesselAppBase::ErrorCollectionReusableView>(); },
                                    UIKit::UICollectionView::elementKindSectionFooter, footerIdentifier);
        // weak_from_this gives a usable pointer only while a shared_ptr owns the feed, so create
        // it with make_shared and hold on to it as long as the list is in use.
        list->setDataSource(weak_from_this());
        list->setDelegate(weak_from_this());
        in.addSubview(list);
        return list;
    }

    int64_t collectionViewNumberOfItemsInSection(UIKit::UICollectionView&, int64_t) override { return 0; }
    std::shared_ptr<UIKit::UICollectionViewCell> collectionViewCellForItemAt(UIKit::UICollectionView&,
                                                                            const Foundation::IndexPath&) override {
        // Not reached through the list's normal course, since the section reports zero items.
        return nullptr;
    }
    std::shared_ptr<UIKit::UICollectionReusableView> collectionViewViewForSupplementaryElementOfKind(
        UIKit::UICollectionView& list, std::string_view kind, const Foundation::IndexPath& indexPath) override {
        // The cast relies on makeList's factory, which makes this very type for the identifier.
        auto footer = std::dynamic_pointer_cast<TesselAppBase::ErrorCollectionReusableView>(
            list.dequeueReusableSupplementaryView(kind, footerIdentifier, indexPath));
        // Footers are dequeued and may be reused, so texts and delegate are set on each request.
        footer->configure(*this);
        footer->setDelegate(weak_from_this());
        return footer;
    }
    CoreGraphics::CGSize collectionViewReferenceSizeForFooterInSection(UIKit::UICollectionView& list,
                                                                       UIKit::UICollectionViewLayout&, int64_t) override {
        const CoreGraphics::CGFloat width = list.bounds().size.width;
        // Measures with the same model that configures the footer, at the list's current width and
        // traits, so the height follows both the wording and the text size.
        return {width, TesselAppBase::ErrorCollectionReusableView::height(width, *this, list.traitCollection())};
    }

    void errorCollectionReusableViewDidTapRetry(TesselAppBase::ErrorCollectionReusableView&, LumoCore::LumoButton&) override {
        ++retries;
    }

    std::string title() const override { return "Something went wrong"; }
    std::string subtitle() const override { return "Check your connection and try again."; }
    std::string retryButtonTitle() const override { return "Try again"; }

    int retries = 0;
};

} // namespace Scenarios

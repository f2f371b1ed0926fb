#pragma once

#include "Platform/Foundation/Values/IndexPath.hpp"
#include "Platform/UIKit/Lists/Detail/ReuseQueue.hpp"
#include "Platform/UIKit/Lists/UICollectionReusableView.hpp"
#include "Platform/UIKit/Lists/UICollectionViewCell.hpp"
#include "Platform/UIKit/Lists/UICollectionViewDataSource.hpp"
#include "Platform/UIKit/Lists/UICollectionViewDelegate.hpp"
#include "Platform/UIKit/Lists/UICollectionViewLayout.hpp"
#include "Platform/UIKit/ScrollView/UIScrollView.hpp"
#include "Platform/UIKit/View/Make.hpp"

#include <compare>
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace UIKit {

// Items in sections placed by a layout, with the supplementary views the layout asks for. Only
// the elements in view exist as views: in layoutSubviews the collection view asks its layout
// what meets its bounds, its data source for the views it does not show yet, and puts the
// views that scrolled away back in their reuse queues.
class UICollectionView : public UIScrollView {
public:
    static constexpr std::string_view elementKindSectionHeader = "UICollectionElementKindSectionHeader";
    static constexpr std::string_view elementKindSectionFooter = "UICollectionElementKindSectionFooter";

    using CellFactory = std::function<std::shared_ptr<UICollectionViewCell>()>;
    using SupplementaryFactory = std::function<std::shared_ptr<UICollectionReusableView>()>;

    UICollectionView(const CoreGraphics::CGRect& frame, std::shared_ptr<UICollectionViewLayout> layout);
    ~UICollectionView() override;

    const std::shared_ptr<UICollectionViewLayout>& collectionViewLayout() const { return layout_; }
    void setCollectionViewLayout(std::shared_ptr<UICollectionViewLayout> layout);

    std::shared_ptr<UICollectionViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(std::weak_ptr<UICollectionViewDataSource> dataSource);
    // Also the scroll-view delegate; a UICollectionViewDelegateFlowLayout also sizes a flow layout.
    std::shared_ptr<UICollectionViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<UICollectionViewDelegate> delegate);

    // MARK: Registration and reuse

    void register_(CellFactory factory, std::string identifier);
    template <std::derived_from<UICollectionViewCell> Cell>
    void registerClass(std::string identifier) {
        register_([] { return make<Cell>(); }, std::move(identifier));
    }
    void registerSupplementary(SupplementaryFactory factory, std::string_view kind, std::string identifier);
    template <std::derived_from<UICollectionReusableView> View>
    void registerSupplementaryClass(std::string_view kind, std::string identifier) {
        registerSupplementary([] { return make<View>(); }, kind, std::move(identifier));
    }
    // A view that scrolled away (after its prepareForReuse) or a new one. An identifier (of the
    // kind) with no registered class is a programming error: the process stops.
    std::shared_ptr<UICollectionViewCell> dequeueReusableCell(std::string_view identifier,
                                                              const Foundation::IndexPath& indexPath);
    std::shared_ptr<UICollectionReusableView> dequeueReusableSupplementaryView(std::string_view kind,
                                                                               std::string_view identifier,
                                                                               const Foundation::IndexPath& indexPath);

    // MARK: Data

    int64_t numberOfSections();
    // 0 for a section that does not exist.
    int64_t numberOfItems(int64_t section);
    // Asks the data source for its counts again and the layout to prepare again; the views in
    // view go back to their queues. Clears the selection.
    void reloadData();

    // MARK: What is in view

    // In index-path order.
    std::vector<std::shared_ptr<UICollectionViewCell>> visibleCells() const;
    std::vector<Foundation::IndexPath> indexPathsForVisibleItems() const;
    std::shared_ptr<UICollectionViewCell> cellForItem(const Foundation::IndexPath& indexPath) const;
    std::optional<Foundation::IndexPath> indexPath(const UICollectionViewCell& cell) const;
    std::shared_ptr<UICollectionReusableView> supplementaryView(std::string_view kind,
                                                                const Foundation::IndexPath& indexPath) const;

    // MARK: Selection (one item at a time)

    bool allowsSelection() const { return allowsSelection_; }
    void setAllowsSelection(bool allows);
    const std::optional<Foundation::IndexPath>& indexPathForSelectedItem() const { return selected_; }
    // None deselects; an item out of range changes nothing. The delegate hears nothing.
    void selectItem(const std::optional<Foundation::IndexPath>& indexPath, bool animated);
    void deselectItem(const Foundation::IndexPath& indexPath, bool animated);

    void layoutSubviews() override;

    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;
    void touchesCancelled(const UITouchSet& touches, const UIEvent* event) override;

    // For the layout's invalidateLayout().
    void layoutDidInvalidate();

protected:
    void setUp() override;

private:
    struct ElementKey {
        UICollectionViewLayoutAttributes::Category category;
        std::string kind;
        Foundation::IndexPath indexPath;
        friend auto operator<=>(const ElementKey&, const ElementKey&) = default;
        friend bool operator==(const ElementKey&, const ElementKey&) = default;
    };
    using Shown = std::map<ElementKey, std::shared_ptr<UICollectionReusableView>>;

    void loadDataIfNeeded();
    bool contains(const Foundation::IndexPath& indexPath) const;
    std::shared_ptr<UICollectionReusableView> materialize(const UICollectionViewLayoutAttributes& attributes);
    void recycle(const ElementKey& key, std::shared_ptr<UICollectionReusableView> view);
    void recycleAll();
    void showSelection(const std::optional<Foundation::IndexPath>& indexPath, bool selected);
    void selectByUser(const Foundation::IndexPath& indexPath);

    std::shared_ptr<UICollectionViewLayout> layout_;
    std::weak_ptr<UICollectionViewDataSource> dataSource_;
    std::weak_ptr<UICollectionViewDelegate> delegate_;
    detail::ReuseQueue<UICollectionViewCell> cellQueue_;
    std::map<std::string, detail::ReuseQueue<UICollectionReusableView>, std::less<>> supplementaryQueues_;

    bool dataLoaded_ = false;
    bool layoutPrepared_ = false;
    std::vector<int64_t> itemCounts_;
    Shown shown_;

    bool allowsSelection_ = true;
    std::optional<Foundation::IndexPath> selected_;
    std::weak_ptr<UICollectionViewCell> pressed_;
};

} // namespace UIKit

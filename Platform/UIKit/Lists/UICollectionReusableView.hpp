#pragma once

#include "Platform/UIKit/View/UIView.hpp"

#include <optional>
#include <string>

namespace UIKit {

struct UICollectionViewLayoutAttributes;

namespace detail {
template <class View>
class ReuseQueue;
}

// A view a collection view places and reuses: a supplementary view (a header, a footer), and
// the base of its cells.
class UICollectionReusableView : public UIView {
public:
    UICollectionReusableView();
    explicit UICollectionReusableView(const CoreGraphics::CGRect& frame);
    ~UICollectionReusableView() override;

    const std::optional<std::string>& reuseIdentifier() const { return reuseIdentifier_; }

    // Called when the collection view hands the view out again, before its data source
    // configures it.
    virtual void prepareForReuse() {}
    // The layout's attributes for the view; the collection view has already set the frame,
    // alpha and visibility from them.
    virtual void apply(const UICollectionViewLayoutAttributes& attributes) { (void)attributes; }

private:
    template <class View>
    friend class detail::ReuseQueue;

    std::optional<std::string> reuseIdentifier_;
};

} // namespace UIKit

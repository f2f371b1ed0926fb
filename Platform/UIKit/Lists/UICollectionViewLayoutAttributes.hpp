#pragma once

#include "Platform/CoreGraphics/CGFloat.hpp"
#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/Foundation/Values/IndexPath.hpp"

#include <cstdint>
#include <string>

namespace UIKit {

// Where a layout puts one element of a collection view: a cell, or a supplementary view of a
// kind (a section header or footer of a flow layout).
struct UICollectionViewLayoutAttributes {
    enum class Category : uint8_t { cell, supplementaryView };

    Foundation::IndexPath indexPath;
    Category representedElementCategory = Category::cell;
    // The supplementary kind; empty for a cell.
    std::string representedElementKind;
    CoreGraphics::CGRect frame;
    CoreGraphics::CGFloat alpha = 1;
    int64_t zIndex = 0;
    bool isHidden = false;

    static UICollectionViewLayoutAttributes forCell(Foundation::IndexPath indexPath) {
        UICollectionViewLayoutAttributes attributes;
        attributes.indexPath = std::move(indexPath);
        return attributes;
    }
    static UICollectionViewLayoutAttributes forSupplementaryView(std::string kind, Foundation::IndexPath indexPath) {
        UICollectionViewLayoutAttributes attributes;
        attributes.indexPath = std::move(indexPath);
        attributes.representedElementCategory = Category::supplementaryView;
        attributes.representedElementKind = std::move(kind);
        return attributes;
    }

    friend bool operator==(const UICollectionViewLayoutAttributes&, const UICollectionViewLayoutAttributes&) = default;
};

} // namespace UIKit

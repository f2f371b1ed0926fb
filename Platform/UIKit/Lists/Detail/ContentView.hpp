#pragma once

#include <memory>

namespace UIKit {
class UIView;
}

namespace UIKit::detail {

// The content view of a cell or a header: as large as its host, following its size.
std::shared_ptr<UIView> makeContentView();
void installContentView(UIView& host, const std::shared_ptr<UIView>& contentView);

} // namespace UIKit::detail

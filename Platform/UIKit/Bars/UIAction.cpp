#include "Platform/UIKit/Bars/UIAction.hpp"

namespace UIKit {

std::shared_ptr<UIAction> UIAction::make(std::string title, UIImageRef image, Identifier identifier,
                                         Attributes attributes, State state, Handler handler) {
    return std::make_shared<UIAction>(std::move(title), std::move(image), std::move(identifier), attributes, state,
                                      std::move(handler));
}

void UIAction::perform() {
    // A copy: the handler may drop the last reference to this action.
    Handler handler = handler_;
    if (handler) handler(*this);
}

} // namespace UIKit

#pragma once

#include "Platform/UIKit/View/UIResponder.hpp"

#include <memory>

namespace TesselAppBase {

// The nearest responder above `responder` (never `responder` itself) that is a T, or null when
// the chain ends without one. T may be a responder class or an interface mixed into one.
template <class T>
std::shared_ptr<T> findNext(const UIKit::UIResponder& responder) {
    for (std::shared_ptr<UIKit::UIResponder> candidate = responder.next(); candidate; candidate = candidate->next()) {
        if (std::shared_ptr<T> match = std::dynamic_pointer_cast<T>(candidate)) return match;
    }
    return nullptr;
}

} // namespace TesselAppBase

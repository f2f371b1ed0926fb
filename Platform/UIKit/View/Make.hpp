#pragma once

#include "Platform/UIKit/View/UIResponder.hpp"

#include <memory>
#include <type_traits>
#include <utility>

namespace UIKit {

class CALayer;

namespace detail {

// The layer class of the view make<T>() is building, read once by UIView's constructor so that
// a class can choose its layer (its static layerClass()) before the view exists.
using LayerFactory = std::shared_ptr<CALayer> (*)();
void setPendingLayerFactory(LayerFactory factory);

template <class T>
concept HasLayerClass = requires {
    { T::layerClass() } -> std::convertible_to<std::shared_ptr<CALayer>>;
};

template <class T>
std::shared_ptr<CALayer> makeLayerOf() {
    return T::layerClass();
}

} // namespace detail

// Builds a reference object and then runs its set-up hook, where weak_from_this() works. Views
// get the layer their class names with a static layerClass().
template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
    if constexpr (detail::HasLayerClass<T>) detail::setPendingLayerFactory(&detail::makeLayerOf<T>);
    std::shared_ptr<T> object = std::make_shared<T>(std::forward<Args>(args)...);
    if constexpr (std::is_base_of_v<UIResponder, T>) {
        UIResponder::runSetUp(*object);
    } else if constexpr (requires { object->setUp(); }) {
        object->setUp();
    }
    return object;
}

} // namespace UIKit

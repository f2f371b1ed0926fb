#pragma once

#include "Platform/UIKit/View/UIView.hpp"

#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace UIKit {

// A view class named at run time: the class of an appearance proxy or of one of its containers.
struct UIAppearanceClass {
    std::type_index type;
    // Whether a view is of the class (a subclass counts).
    bool (*matches)(const UIView& view);
    // Throws a null pointer of the class, so that another class can tell whether it is a base.
    void (*throwPointer)();
    // Whether the pointer thrown by the function converts to a pointer of this class.
    bool (*catchesPointer)(void (*thrower)());

    template <class T>
    static UIAppearanceClass of();
};

namespace detail {

template <class T>
bool viewIsKindOf(const UIView& view) {
    if constexpr (std::is_base_of_v<T, UIView>) {
        return true;
    } else {
        return dynamic_cast<const T*>(&view) != nullptr;
    }
}
template <class T>
void throwNullPointerOf() {
    throw static_cast<T*>(nullptr);
}
template <class T>
bool catchesPointerAs(void (*thrower)()) {
    try {
        thrower();
    } catch (T*) {
        return true;
    } catch (...) {
        return false;
    }
    return false;
}

// Every proxy value, by class, containment and property. Applied when a matching view enters a
// window: for each property the most specific entry wins (more containers first, then the more
// derived class, then the later one), and a property the view set itself is left alone.
class AppearanceRegistry {
public:
    static void record(const UIAppearanceClass& viewClass, const std::vector<UIAppearanceClass>& containers,
                       std::string property, std::function<void(UIView&)> apply);
    static void apply(UIView& view);
    // True while a proxy's setter runs, so that the view does not take the value as its own.
    static bool isApplying();
    // Forgets every proxy value (tests).
    static void removeAll();
};

} // namespace detail

template <class T>
UIAppearanceClass UIAppearanceClass::of() {
    return {typeid(T), &detail::viewIsKindOf<T>, &detail::throwNullPointerOf<T>, &detail::catchesPointerAs<T>};
}

// The appearance proxy of a view class, optionally limited to views inside containers (the
// first container is the nearest ancestor class, each next one further out). Values are setters
// recorded under the property's name:
//
//     UIKit::appearance<UILabel>().set("textColor", [](UILabel& label) { label.setTextColor(red); });
template <class T>
class UIAppearance {
public:
    explicit UIAppearance(std::vector<UIAppearanceClass> containers = {}) : containers_(std::move(containers)) {}

    // A later value for the same property (same class and containment) replaces the earlier one.
    void set(std::string property, std::function<void(T&)> setter) const {
        detail::AppearanceRegistry::record(UIAppearanceClass::of<T>(), containers_, std::move(property),
                                           [setter = std::move(setter)](UIView& view) {
                                               if (auto* typed = dynamic_cast<T*>(&view)) setter(*typed);
                                           });
    }

private:
    std::vector<UIAppearanceClass> containers_;
};

template <class T>
UIAppearance<T> appearance() {
    return UIAppearance<T>();
}

template <class T>
UIAppearance<T> appearance(std::initializer_list<UIAppearanceClass> whenContainedInInstancesOf) {
    return UIAppearance<T>(std::vector<UIAppearanceClass>(whenContainedInInstancesOf));
}

} // namespace UIKit

#pragma once

#include "Platform/Foundation/Values/AnyDictionary.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/UIKit/Application/UIApplicationState.hpp"

#include <string>
#include <string_view>
#include <variant>

namespace FreshchatSDK {

// One argument of a recorded SDK call, as the call received it.
class FreshchatCallArgument {
public:
    // An object passed by reference, known by its declared type and its address. The address
    // is only compared, never followed: the object may be gone.
    struct Object {
        std::string_view type;
        const void* identity = nullptr;
        friend bool operator==(const Object&, const Object&) = default;
    };
    // A completion block was passed.
    struct Block {
        friend bool operator==(const Block&, const Block&) = default;
    };

    using Storage = std::variant<std::monostate, bool, std::string, Foundation::Data, Foundation::AnyDictionary,
                                 UIKit::UIApplicationState, Object, Block>;

    // nil
    FreshchatCallArgument() = default;
    FreshchatCallArgument(bool value) : storage_(value) {}
    FreshchatCallArgument(std::string value) : storage_(std::move(value)) {}
    FreshchatCallArgument(std::string_view value) : storage_(std::in_place_type<std::string>, value) {}
    FreshchatCallArgument(const char* value) : storage_(std::in_place_type<std::string>, value) {}
    FreshchatCallArgument(Foundation::Data value) : storage_(std::move(value)) {}
    FreshchatCallArgument(Foundation::AnyDictionary value) : storage_(std::move(value)) {}
    FreshchatCallArgument(UIKit::UIApplicationState value) : storage_(value) {}
    FreshchatCallArgument(Object value) : storage_(value) {}
    FreshchatCallArgument(Block value) : storage_(value) {}

    static FreshchatCallArgument nil() { return {}; }
    static FreshchatCallArgument object(std::string_view type, const void* identity) { return Object{type, identity}; }

    bool isNil() const { return std::holds_alternative<std::monostate>(storage_); }
    template <class T>
    bool is() const {
        return std::holds_alternative<T>(storage_);
    }
    // The alternative T exactly, or null.
    template <class T>
    const T* as() const {
        return std::get_if<T>(&storage_);
    }
    const Storage& storage() const { return storage_; }

    // Readable form for test messages: texts quoted, "<n bytes>", "nil", "<Type 0x...>".
    std::string description() const;

    friend bool operator==(const FreshchatCallArgument&, const FreshchatCallArgument&) = default;

private:
    Storage storage_;
};

} // namespace FreshchatSDK

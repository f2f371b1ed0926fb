#pragma once

#include <string_view>

namespace Foundation {

// One entry of a type's coding keys: the key text and the data member it codes.
template <class T, class M>
struct CodedMember {
    using Owner = T;
    using Value = M;

    std::string_view name;
    M T::*member;
};

// Foundation::key("is_reply", &Comment::isReply)
template <class T, class M>
constexpr CodedMember<T, M> key(std::string_view name, M T::*member) {
    return CodedMember<T, M>{name, member};
}

} // namespace Foundation

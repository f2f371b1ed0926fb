#pragma once

namespace LumoCore {

// The design system's name as a type with no values; nothing uses it.
struct Lumo {
    Lumo() = delete;
};

} // namespace LumoCore

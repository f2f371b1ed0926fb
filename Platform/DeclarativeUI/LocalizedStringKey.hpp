#pragma once

#include <string>

namespace DeclarativeUI {

// A key that a text looks up in a strings table when it is shown.
struct LocalizedStringKey {
    std::string key;

    friend bool operator==(const LocalizedStringKey&, const LocalizedStringKey&) = default;
};

} // namespace DeclarativeUI

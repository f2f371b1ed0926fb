#pragma once

#include "Platform/DeclarativeUI/Text.hpp"
#include "Platform/Foundation/System/Bundle.hpp"

#include <memory>
#include <optional>
#include <string>

namespace DeclarativeUI {

// The declarative framework's image of a named asset in a bundle, with the accessibility label it
// carries or marked decorative (accessibility skips it). A plain value whose parts tests read
// back; whether the asset exists is found out where it is drawn.
class Image {
public:
    // Image(_:bundle:label:). A null bundle means the main bundle.
    Image(std::string name, std::shared_ptr<Foundation::Bundle> bundle, Text label);
    // Image(decorative:bundle:).
    static Image decorative(std::string name, std::shared_ptr<Foundation::Bundle> bundle);

    const std::string& name() const { return name_; }
    // The bundle given; null means the main bundle.
    const std::shared_ptr<Foundation::Bundle>& bundle() const { return bundle_; }
    // The accessibility label; absent for a decorative image.
    const std::optional<Text>& label() const { return label_; }
    bool isDecorative() const { return !label_.has_value(); }

    // The same name, bundle (by identity) and label.
    friend bool operator==(const Image&, const Image&) = default;

private:
    Image(std::string name, std::shared_ptr<Foundation::Bundle> bundle, std::optional<Text> label)
        : name_(std::move(name)), bundle_(std::move(bundle)), label_(std::move(label)) {}

    std::string name_;
    std::shared_ptr<Foundation::Bundle> bundle_;
    std::optional<Text> label_;
};

} // namespace DeclarativeUI

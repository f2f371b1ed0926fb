#pragma once

#include "Platform/UIKit/Controllers/UIViewController.hpp"
#include "TesselAppBase/Tests/Support/ActionRecordingAppResponder.hpp"

#include <memory>

namespace NavigationTesting {

// The host's responder for tests of forwarding screens: a root controller that writes the name of
// each action it receives; embed() puts a child's view in its view, as a container does.
class RecordingAppResponder final : public UIKit::UIViewController, public TesselAppBaseTests::ActionRecordingAppResponder {
public:
    void embed(const std::shared_ptr<UIKit::UIViewController>& child) {
        addChild(child);
        view()->addSubview(child->view());
        child->didMove(std::static_pointer_cast<UIKit::UIViewController>(shared_from_this()));
    }
};

} // namespace NavigationTesting

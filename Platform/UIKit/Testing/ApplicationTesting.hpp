#pragma once

#include "Platform/UIKit/Application/UIApplicationState.hpp"
#include "Platform/UIKit/Traits/UIContentSizeCategory.hpp"

#include <memory>

namespace UIKit {
class ApplicationURLOpener;
}

// A test's hand on UIApplication::shared(). Main thread.
namespace UIKit::Testing {

// Moves the state as the platform does, through inactive between active and background, posting
// each step's notification once (willResignActive, didEnterBackground, willEnterForeground,
// didBecomeActive). The state it has already posts nothing.
void setApplicationState(UIApplicationState state);

// The user changing the text size: windows' traits follow, then the change is posted once. The
// category it has already (or unspecified) changes nothing.
void setPreferredContentSizeCategory(UIContentSizeCategory category);

// The opener that canOpenURL and open go through; null brings the default (xdg-open) back.
void setURLOpener(std::shared_ptr<ApplicationURLOpener> opener);

// Back to the start: active (posting the way there), large text, the default opener, badge 0,
// network activity off.
void resetApplication();

// The user's text size for a scope; the application is reset however the scope ends.
struct ScopedTextSize {
    explicit ScopedTextSize(UIContentSizeCategory category) { setPreferredContentSizeCategory(category); }
    ~ScopedTextSize() { resetApplication(); }
    ScopedTextSize(const ScopedTextSize&) = delete;
    ScopedTextSize& operator=(const ScopedTextSize&) = delete;
};

} // namespace UIKit::Testing

#pragma once

#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/Foundation/Notifications/Notification.hpp"
#include "Platform/UIKit/View/UIResponder.hpp"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace UIKitTests {

// The six keyboard notifications, for a NotificationLog.
inline std::vector<Foundation::NotificationName> keyboardNotificationNames() {
    using UIKit::UIResponder;
    return {UIResponder::keyboardWillShowNotification(),        UIResponder::keyboardDidShowNotification(),
            UIResponder::keyboardWillHideNotification(),        UIResponder::keyboardDidHideNotification(),
            UIResponder::keyboardWillChangeFrameNotification(), UIResponder::keyboardDidChangeFrameNotification()};
}

// The frame a keyboard notification carries under `key` (a failure and the null rectangle when it
// carries none).
inline CoreGraphics::CGRect keyboardRectUnder(const Foundation::Notification& notification, std::string_view key) {
    const Foundation::AnyValue* value = notification.userInfoValue(key);
    const CoreGraphics::CGRect* rect = value ? value->opaqueObject<CoreGraphics::CGRect>() : nullptr;
    EXPECT_NE(rect, nullptr) << key;
    return rect ? *rect : CoreGraphics::CGRect::null();
}

} // namespace UIKitTests

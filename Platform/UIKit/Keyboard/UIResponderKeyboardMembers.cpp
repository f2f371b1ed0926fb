/*
 * Defines the names under which keyboard notifications are posted and the keys of their user info.
 * The strings are the ones UIKit uses, and both posters and observers must go through these
 * accessors or match the text exactly.
 */
#include "Platform/UIKit/View/UIResponder.hpp"

namespace UIKit {

const Foundation::NotificationName& UIResponder::keyboardWillShowNotification() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid; C++ makes that first construction thread-safe. The other names work alike.
    static const Foundation::NotificationName name("UIKeyboardWillShowNotification");
    return name;
}

const Foundation::NotificationName& UIResponder::keyboardDidShowNotification() {
    static const Foundation::NotificationName name("UIKeyboardDidShowNotification");
    return name;
}

const Foundation::NotificationName& UIResponder::keyboardWillHideNotification() {
    static const Foundation::NotificationName name("UIKeyboardWillHideNotification");
    return name;
}

const Foundation::NotificationName& UIResponder::keyboardDidHideNotification() {
    static const Foundation::NotificationName name("UIKeyboardDidHideNotification");
    return name;
}

const Foundation::NotificationName& UIResponder::keyboardWillChangeFrameNotification() {
    static const Foundation::NotificationName name("UIKeyboardWillChangeFrameNotification");
    return name;
}

const Foundation::NotificationName& UIResponder::keyboardDidChangeFrameNotification() {
    static const Foundation::NotificationName name("UIKeyboardDidChangeFrameNotification");
    return name;
}

// The keys are views of string literals, so they never dangle and need no static object.
std::string_view UIResponder::keyboardFrameBeginUserInfoKey() { return "UIKeyboardFrameBeginUserInfoKey"; }
std::string_view UIResponder::keyboardFrameEndUserInfoKey() { return "UIKeyboardFrameEndUserInfoKey"; }
std::string_view UIResponder::keyboardAnimationDurationUserInfoKey() { return "UIKeyboardAnimationDurationUserInfoKey"; }
std::string_view UIResponder::keyboardAnimationCurveUserInfoKey() { return "UIKeyboardAnimationCurveUserInfoKey"; }
std::string_view UIResponder::keyboardIsLocalUserInfoKey() { return "UIKeyboardIsLocalUserInfoKey"; }

} // namespace UIKit

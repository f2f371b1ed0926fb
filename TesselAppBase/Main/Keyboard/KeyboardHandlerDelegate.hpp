/*
 * Declares the callbacks through which KeyboardHandler reports keyboard changes, each receiving
 * the handler and the KeyboardInfo read from the notification.
 */
#pragma once

#include "TesselAppBase/Main/Keyboard/KeyboardInfo.hpp"

namespace TesselAppBase {

// Declared rather than included: KeyboardHandler.hpp includes this header, and the callbacks need
// only a reference.
class KeyboardHandler;

// Hears the keyboard's moves; held weakly. Each callback does nothing by default, so a delegate
// overrides only what it needs.
class KeyboardHandlerDelegate {
public:
    virtual ~KeyboardHandlerDelegate() = default;

    // KeyboardHandler's constructor takes pointers to these members, so renaming one or changing
    // its parameters means changing that table and its Requirement type too.
    virtual void keyboardHandlerWillChangeKeyboard(KeyboardHandler& handler, const KeyboardInfo& info) {
        (void)handler;
        (void)info;
    }
    virtual void keyboardHandlerWillShowKeyboard(KeyboardHandler& handler, const KeyboardInfo& info) {
        (void)handler;
        (void)info;
    }
    virtual void keyboardHandlerWillHideKeyboard(KeyboardHandler& handler, const KeyboardInfo& info) {
        (void)handler;
        (void)info;
    }
    virtual void keyboardHandlerDidChangeKeyboard(KeyboardHandler& handler, const KeyboardInfo& info) {
        (void)handler;
        (void)info;
    }
    virtual void keyboardHandlerDidShowKeyboard(KeyboardHandler& handler, const KeyboardInfo& info) {
        (void)handler;
        (void)info;
    }
    virtual void keyboardHandlerDidHideKeyboard(KeyboardHandler& handler, const KeyboardInfo& info) {
        (void)handler;
        (void)info;
    }
};

} // namespace TesselAppBase

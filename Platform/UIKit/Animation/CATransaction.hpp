#pragma once

#include <functional>

namespace UIKit {

// Groups layer changes. begin() and commit() nest; what is set outside them applies to the
// implicit transaction of the main queue's turn, which ends when the turn does. A nested
// transaction starts with the enclosing one's settings. Main thread only.
class CATransaction {
public:
    CATransaction() = delete;

    static void begin();
    // Ends the innermost explicit transaction; without one it does nothing.
    static void commit();

    // Whether layer changes start no animation: neither the implicit actions of standalone layers
    // nor those of view animation blocks.
    static bool disableActions();
    static void setDisableActions(bool disable);
    // The duration of implicit actions; 0.25 seconds unless set. Negative or not a number is 0.
    static double animationDuration();
    static void setAnimationDuration(double duration);
    // Runs on the main queue once every animation added after this call, while the transaction
    // is open, has stopped; on the turn after the commit when none was added.
    static void setCompletionBlock(std::function<void()> completion);
};

} // namespace UIKit

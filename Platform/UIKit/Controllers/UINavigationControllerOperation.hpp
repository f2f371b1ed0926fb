#pragma once

namespace UIKit {

// What a navigation transition does to the stack.
enum class UINavigationControllerOperation { none, push, pop };

} // namespace UIKit

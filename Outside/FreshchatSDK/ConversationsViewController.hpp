#pragma once

#include "Platform/UIKit/Controllers/UIViewController.hpp"

namespace FreshchatSDK {

// The SDK's conversations screen, presented over the host's screen by
// Freshchat::showConversations.
class ConversationsViewController : public UIKit::UIViewController {};

} // namespace FreshchatSDK

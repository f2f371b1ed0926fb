#pragma once

#include "Platform/Foundation/URLs/URL.hpp"

namespace TesselAppBase::SFSafariViewController {

// Whether the in-app browser may show the link: its scheme is exactly "http" or "https"
// (case-sensitive; no scheme gives false). The browser handles web pages only.
bool canOpenURL(const Foundation::URL& url);

} // namespace TesselAppBase::SFSafariViewController

#pragma once

#include "Outside/Tracewire/FindMethod.hpp"

#include <optional>
#include <string>

// The app's named values of Tracewire::FindMethod, read as TesselAppBase::FindMethod::name(). Each
// is made once, at its first read, from the text in FindMethodValuesTable.hpp.
namespace TesselAppBase::FindMethod {

#define TESSEL_FIND_METHOD(name, text) const Tracewire::FindMethod& name();
#include "TesselAppBase/Main/Logging/Attributes/FindMethodValuesTable.hpp"

// The find method of content opened through a deep link: the given text unchanged (the empty
// text included), else "deep_link", which is none of the named values.
Tracewire::FindMethod deepLink(const std::optional<std::string>& via);

} // namespace TesselAppBase::FindMethod

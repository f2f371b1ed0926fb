#pragma once

// Wrong on purpose: the lowest layer reaches up to Foundation.
#include "Platform/Foundation/Text.hpp"

#pragma once

#include "Platform/Base/Result.hpp"

#pragma once

#include "Platform/Foundation/Text.hpp"

#include <string>

#pragma once

#include "Platform/Foundation/Text.hpp"

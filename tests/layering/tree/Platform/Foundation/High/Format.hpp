#pragma once
#include "Platform/Foundation/Low/Value.hpp"

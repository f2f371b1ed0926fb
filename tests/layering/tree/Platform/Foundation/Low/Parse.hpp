#pragma once
#include "Platform/Foundation/High/Format.hpp"

#pragma once

#include <string>

namespace Foundation {

// The platform's default text of a floating-point number (its description): the shortest digits
// that read back, with at least one decimal ("20.0", "31.5"), in exponent form from 2^53 up and
// below 1e-4 ("1e-05"); "nan", "inf" and "-inf".
std::string doubleDescription(double value);

} // namespace Foundation

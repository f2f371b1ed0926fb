/*
 * Describes an error by its dynamic type and caches the what() text in a string the object owns.
 */
#include "Platform/Base/Error.hpp"

namespace Base {

Error::~Error() {
    delete what_.load(std::memory_order_acquire);
}

std::string Error::debugDescription() const {
    return demangledName(typeid(*this));
}

const char* Error::what() const noexcept {
    const std::string* cached = what_.load(std::memory_order_acquire);
    if (cached) return cached->c_str();
    try {
        auto* fresh = new std::string(debugDescription());
        const std::string* expected = nullptr;
        // When two threads race, the loser deletes its own string and returns the winner's, which
        // the failed exchange left in expected.
        if (what_.compare_exchange_strong(expected, fresh, std::memory_order_acq_rel)) return fresh->c_str();
        delete fresh;
        return expected->c_str();
    } catch (...) {
        return "Base::Error";
    }
}

} // namespace Base

/*
 * Allocates the shared data behind a variable; each construction makes a new identity, so two
 * variables with equal names stay different.
 */
#include "Platform/UIKit/Layout/Solver/Variable.hpp"

namespace UIKit::Layout {

Variable::Variable() : data_(std::make_shared<Data>()) {}

Variable::Variable(std::string name) : data_(std::make_shared<Data>(Data{std::move(name), 0})) {}

std::string Variable::debugDescription() const {
    return data_->name.empty() ? std::string("an unnamed variable") : "variable \"" + data_->name + "\"";
}

} // namespace UIKit::Layout

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace UIKit::Layout {

// A handle to one unknown of a linear system. Copies share identity and value; a solver writes
// the value in updateVariables(). Variables compare by identity through std::equal_to and hash
// through std::hash (operator== builds a Constraint instead, see Constraint.hpp).
class Variable {
public:
    Variable();
    explicit Variable(std::string name);

    const std::string& name() const { return data_->name; }
    double value() const { return data_->value; }
    void setValue(double value) { data_->value = value; }

    // Stable for the variable's lifetime, shared by its copies.
    std::uintptr_t id() const { return reinterpret_cast<std::uintptr_t>(data_.get()); }
    bool isSame(const Variable& other) const { return data_ == other.data_; }

    // `variable "name"`, or `an unnamed variable`.
    std::string debugDescription() const;

private:
    struct Data {
        std::string name;
        double value = 0;
    };
    std::shared_ptr<Data> data_;
};

} // namespace UIKit::Layout

template <>
struct std::hash<UIKit::Layout::Variable> {
    std::size_t operator()(const UIKit::Layout::Variable& variable) const noexcept {
        return std::hash<std::uintptr_t>{}(variable.id());
    }
};

template <>
struct std::equal_to<UIKit::Layout::Variable> {
    bool operator()(const UIKit::Layout::Variable& a, const UIKit::Layout::Variable& b) const noexcept {
        return a.isSame(b);
    }
};

/*
 * Parses a JSON description of a constraint system into rows, edits and solver steps, and derives
 * the steps when none are given. Variable names become positions in the variable list while
 * parsing, so everything after that carries integer indices. The name list has to be read first,
 * because terms, edits and steps all look their variables up in it.
 */
#include "Platform/UIKit/Tests/Layout/Solver/Support/LinearSystem.hpp"

#include <simdjson.h>

#include <map>
#include <stdexcept>

namespace UIKitTests {

std::vector<LinearSystem::Step> LinearSystem::effectiveSteps() const {
    if (!steps.empty()) return steps;
    std::vector<Step> implied;
    for (std::size_t i = 0; i < rows.size(); ++i) implied.push_back({Step::add, static_cast<int>(i)});
    for (const Edit& edit : edits) {
        // The edit has to exist before a value is suggested for it. One row plus an edit of
        // variable 3 at priority 500 to 40 gives add 0, addEdit 3, suggest 3; the explicit 0 fills
        // the unused value so that the priority lands in the last field.
        implied.push_back({Step::addEdit, edit.variable, 0, edit.priority});
        implied.push_back({Step::suggest, edit.variable, edit.value});
    }
    return implied;
}

LinearSystem LinearSystem::fromJSONFile(const std::string& path) {
    simdjson::dom::parser parser;
    simdjson::dom::element root = parser.load(path);
    LinearSystem system;
    // The transparent comparator lets find take simdjson's string_view without building a string.
    std::map<std::string, int, std::less<>> indices;
    for (simdjson::dom::element name : root["variables"].get_array()) {
        std::string text(name.get_string().value());
        // The size is read before the push, so it is the position the name is about to take.
        indices.emplace(text, static_cast<int>(system.variables.size()));
        system.variables.push_back(std::move(text));
    }
    auto variable = [&](simdjson::dom::element element) {
        auto it = indices.find(element.get_string().value());
        if (it == indices.end()) throw std::runtime_error("unknown variable in " + path);
        return it->second;
    };
    auto number = [](simdjson::dom::element element) {
        if (element.is_int64()) return static_cast<double>(element.get_int64().value());
        return element.get_double().value();
    };
    for (simdjson::dom::element entry : root["constraints"].get_array()) {
        Row row;
        for (simdjson::dom::element term : entry["terms"].get_array()) {
            // A term is written coefficient first, then name: [2, "a"] reads as 2 * a.
            simdjson::dom::array pair = term.get_array();
            row.terms.push_back({number(pair.at(0)), variable(pair.at(1))});
        }
        row.constant = number(entry["constant"]);
        std::string_view op = entry["op"].get_string().value();
        // Any operator other than == and <= is read as >=.
        row.relation = op == "==" ? UIKit::Layout::Relation::equal
                       : op == "<=" ? UIKit::Layout::Relation::lessThanOrEqual
                                    : UIKit::Layout::Relation::greaterThanOrEqual;
        row.priority = number(entry["priority"]);
        system.rows.push_back(std::move(row));
    }
    simdjson::dom::array edits;
    // Asking for an error code instead of a value makes the array optional: when it is absent, the
    // list stays empty.
    if (root["edits"].get_array().get(edits) == simdjson::SUCCESS) {
        for (simdjson::dom::element entry : edits) {
            system.edits.push_back({variable(entry["var"]), number(entry["priority"]), number(entry["value"])});
        }
    }
    simdjson::dom::array steps;
    if (root["ops"].get_array().get(steps) == simdjson::SUCCESS) {
        for (simdjson::dom::element entry : steps) {
            std::string_view op = entry["op"].get_string().value();
            // Reset carries no operands, so it is the starting kind and only has to get past the
            // unknown-op check.
            Step step{Step::reset};
            if (op == "add" || op == "remove" || op == "updateConstant") {
                step.kind = op == "add" ? Step::add : op == "remove" ? Step::remove : Step::updateConstant;
                step.index = static_cast<int>(entry["c"].get_int64().value());
                if (step.kind == Step::updateConstant) step.value = number(entry["constant"]);
            } else if (op == "addEdit" || op == "suggest" || op == "removeEdit") {
                step.kind = op == "addEdit" ? Step::addEdit : op == "suggest" ? Step::suggest : Step::removeEdit;
                step.index = variable(entry["var"]);
                if (step.kind == Step::addEdit) step.priority = number(entry["priority"]);
                if (step.kind == Step::suggest) step.value = number(entry["value"]);
            } else if (op != "reset") {
                throw std::runtime_error("unknown op in " + path);
            }
            system.steps.push_back(step);
        }
    }
    return system;
}

} // namespace UIKitTests

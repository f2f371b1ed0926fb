#pragma once

#include "Platform/UIKit/Layout/Solver/Relation.hpp"

#include <string>
#include <vector>

namespace UIKitTests {

// A constraint system as plain data, for the oracle and for replaying into a Solver. A row reads
// `constant + sum(coefficient * variable) relation 0`; priority 1000 and above is required.
struct LinearSystem {
    struct Term {
        double coefficient;
        int variable;
    };
    struct Row {
        std::vector<Term> terms;
        double constant = 0;
        UIKit::Layout::Relation relation = UIKit::Layout::Relation::equal;
        double priority = 1000;

        bool isRequired() const { return priority >= 1000; }
    };
    struct Edit {
        int variable;
        double priority;
        double value;
    };
    // One call on the solver. `index` is a row of `rows` for add, remove and updateConstant, a
    // variable for the edit calls.
    struct Step {
        enum Kind { add, remove, updateConstant, addEdit, suggest, removeEdit, reset };
        Kind kind;
        int index = 0;
        double value = 0;    // the new constant, or the suggested value
        double priority = 0; // of an edit
    };

    std::vector<std::string> variables;
    std::vector<Row> rows;
    // Without steps: every row is added in order, then each edit is added and suggested.
    std::vector<Edit> edits;
    std::vector<Step> steps;

    // The steps to run: `steps`, or the ones implied by rows and edits.
    std::vector<Step> effectiveSteps() const;

    // The form of the shrunk cases (see Cases/README.md).
    static LinearSystem fromJSONFile(const std::string& path);
};

} // namespace UIKitTests

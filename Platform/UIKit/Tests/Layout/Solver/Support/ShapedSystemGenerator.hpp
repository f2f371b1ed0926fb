#pragma once

#include "Platform/UIKit/Tests/Layout/Solver/Support/LinearSystem.hpp"

#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

namespace UIKitTests {

// Random constraint systems whose required rows all hold at a hidden integer point, with dyadic
// coefficients so that the constants are exact. Optional rows and edits may conflict with anything.
class ShapedSystemGenerator {
public:
    enum class Shape {
        layout,     // 1-3 terms over nearby variables, the coefficients layouts use
        duplicates, // layout, with exact and scaled copies of earlier rows
        tiny,       // up to 6 variables, small integers, many ties
        scaled,     // layout rows each multiplied by 2^-10 .. 2^10
        dense,      // 2-5 terms over any variables, coefficients k/8 up to 5
        wide,       // 1-4 terms, magnitudes 1e-3 .. 1e3
    };
    static std::string_view name(Shape shape);

    ShapedSystemGenerator(Shape shape, std::uint32_t seed, int maxRows = 200, int maxVariables = 50);

    // Rows added in order, then edits.
    LinearSystem system();
    // A run of adds, removes, constant updates and edits over a pool of rows.
    LinearSystem incrementalRun(int stepCount);

private:
    int below(int bound) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(bound)); }
    double unit() { return engine_() / 4294967296.0; }
    bool chance(double p) { return unit() < p; }

    LinearSystem::Row holdingRow(double priority);
    LinearSystem::Row arbitraryRow(double priority);
    LinearSystem::Row copyOf(const LinearSystem::Row& row);
    std::vector<LinearSystem::Term> terms();
    double coefficient();
    double hiddenValue(const std::vector<LinearSystem::Term>& terms) const;
    double holdingConstant(const LinearSystem::Row& row);
    double optionalPriority();
    double editValue();

    Shape shape_;
    std::mt19937 engine_;
    int maxRows_;
    int variableCount_;
    std::vector<double> hidden_;
    std::vector<LinearSystem::Row> made_;
};

} // namespace UIKitTests

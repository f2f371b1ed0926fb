// The layout solver on a vertical stack of N rows in a container whose width is an edit: building
// and solving from scratch, the same with the variables and constraints made beforehand, and one
// width edit re-solved. bench/constraint_solver_compare.py runs the same systems through
// kiwisolver and prints the ratios.
//
// Each row: 16 pt from both container sides, 8 pt below the previous row (the first below the
// container's top), at least 20 pt high (required) and 44 pt high (weak). Its label: 12 pt from the
// row's leading edge, centred vertically, at most the row's width less 24 and 120 pt wide (medium).

#include "Platform/UIKit/Layout/Solver/Solver.hpp"

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace {

using namespace UIKit::Layout;

constexpr Strength weak(250);
constexpr Strength medium(750);
constexpr Strength editStrength(999);

struct Row {
    Variable left, width, top, height;
    Variable labelLeft, labelWidth, labelCenterY;
};

// Each row's constraints in order, handed to `take` as they are made.
template <typename Take>
void forEachRowConstraint(const Variable& containerLeft, const Variable& containerTop, const Variable& containerWidth,
                          const std::vector<Row>& rows, Take take) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        take(row.left == containerLeft + 16);
        take(row.left + row.width == containerLeft + containerWidth - 16);
        if (i == 0) {
            take(row.top == containerTop + 8);
        } else {
            take(row.top == rows[i - 1].top + rows[i - 1].height + 8);
        }
        take(row.height >= 20);
        take((row.height == 44).withStrength(weak));
        take(row.labelLeft == row.left + 12);
        take(row.labelWidth <= row.width - 24);
        take((row.labelWidth == 120).withStrength(medium));
        take(row.labelCenterY == row.top + row.height / 2);
    }
}

struct Stack {
    Variable containerLeft, containerTop, containerWidth;
    std::vector<Row> rows;
    Solver solver;

    explicit Stack(int count) : rows(static_cast<std::size_t>(count)) {
        solver.addConstraint(containerLeft == 0);
        solver.addConstraint(containerTop == 0);
        solver.addEditVariable(containerWidth, editStrength);
        solver.suggestValue(containerWidth, 375);
        forEachRowConstraint(containerLeft, containerTop, containerWidth, rows,
                             [&](const Constraint& constraint) { solver.addConstraint(constraint); });
        solver.updateVariables();
    }
};

void buildAndSolve(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Stack stack(count);
        benchmark::DoNotOptimize(stack.rows.back().top.value());
    }
    state.counters["perRow"] = benchmark::Counter(static_cast<double>(count),
                                                  benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
}
BENCHMARK(buildAndSolve)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The stack's variables and constraints made once, in the order of the comparison script's list.
struct PreparedStack {
    Variable containerLeft, containerTop, containerWidth;
    std::vector<Row> rows;
    std::vector<Constraint> constraints;

    explicit PreparedStack(int count) : rows(static_cast<std::size_t>(count)) {
        constraints.push_back(containerLeft == 0);
        constraints.push_back(containerTop == 0);
        forEachRowConstraint(containerLeft, containerTop, containerWidth, rows,
                             [&](Constraint constraint) { constraints.push_back(std::move(constraint)); });
    }
};

// The solver calls alone, as the script's "kiwi solver-only" times kiwi's: a new solver, the edit,
// every constraint made beforehand, and the values written.
void solverOnly(benchmark::State& state) {
    const PreparedStack stack(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Solver solver;
        solver.addEditVariable(stack.containerWidth, editStrength);
        solver.suggestValue(stack.containerWidth, 375);
        for (const Constraint& constraint : stack.constraints) solver.addConstraint(constraint);
        solver.updateVariables();
        benchmark::DoNotOptimize(stack.rows.back().top.value());
    }
}
BENCHMARK(solverOnly)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void editWidth(benchmark::State& state) {
    Stack stack(static_cast<int>(state.range(0)));
    bool narrow = false;
    for (auto _ : state) {
        narrow = !narrow;
        stack.solver.suggestValue(stack.containerWidth, narrow ? 320 : 375);
        stack.solver.updateVariables();
        benchmark::DoNotOptimize(stack.rows.back().labelWidth.value());
    }
}
BENCHMARK(editWidth)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// N optional constraints on one variable, each at a priority of its own: every one is a level of
// the lexicographic objective. Layout priorities are arbitrary floats, so a view tree can make this.
void distinctPriorities(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Solver solver;
        Variable x;
        for (int i = 0; i < count; ++i) {
            solver.addConstraint((x == static_cast<double>(i)).withStrength(Strength(1 + i * 0.25)));
        }
        solver.updateVariables();
        benchmark::DoNotOptimize(x.value());
    }
}
BENCHMARK(distinctPriorities)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

#!/usr/bin/python3
"""Runs ConstraintSolverBenchmark and the same stack layouts through kiwisolver; prints the ratios.

Usage: bench/constraint_solver_compare.py path/to/ConstraintSolverBenchmark

kiwisolver is a C++ solver behind a Python binding: its figures include the binding's cost of
building every variable, expression and constraint object from Python, which a C++ caller of it
would not pay. Nothing is subtracted. The columns:
- "ours build" and "kiwi build": a new solver, every variable, expression and constraint made,
  the edit added and suggested, every constraint added and the values written; the ratio is kiwi
  build over ours build.
- "kiwi solver-only": the same solver calls (a new solver, the edit, every add, the values
  written) with every Python object made beforehand, the fairest figure the binding allows; its
  first ratio is over ours build, as before.
- "ours solver-only": the same solver calls in the same order with our variables and constraints
  made beforehand; its ratio is kiwi solver-only over ours solver-only, like for like. kiwi still
  pays one binding call per solver call.
- "ours edit" and "kiwi edit": one suggested width and the values written, on a built stack.
Every figure on both sides is the best mean of 3 rounds of at least 0.5 s.
"""

import json
import subprocess
import sys
import time

import kiwisolver as kiwi

SIZES = (10, 100, 1000)


def constraints_for(count):
    """The system of ConstraintSolverBenchmark.cpp: (container, width variable, constraints, rows)."""
    container_left, container_top, width = kiwi.Variable(), kiwi.Variable(), kiwi.Variable()
    constraints = [container_left == 0, container_top == 0]
    rows = []
    for i in range(count):
        left, row_width, top, height = kiwi.Variable(), kiwi.Variable(), kiwi.Variable(), kiwi.Variable()
        label_left, label_width, label_center = kiwi.Variable(), kiwi.Variable(), kiwi.Variable()
        previous_bottom = container_top if i == 0 else rows[-1][2] + rows[-1][3]
        constraints += [
            left == container_left + 16,
            left + row_width == container_left + width - 16,
            top == previous_bottom + 8,
            height >= 20,
            (height == 44) | "weak",
            label_left == left + 12,
            label_width <= row_width - 24,
            (label_width == 120) | "medium",
            label_center == top + height / 2,
        ]
        rows.append((left, row_width, top, height, label_left, label_width, label_center))
    return width, constraints, rows


def build(count):
    solver = kiwi.Solver()
    width, constraints, rows = constraints_for(count)
    solver.addEditVariable(width, "strong")
    solver.suggestValue(width, 375)
    for constraint in constraints:
        solver.addConstraint(constraint)
    solver.updateVariables()
    return solver, width, rows


def solve_prepared(width, constraints):
    solver = kiwi.Solver()
    solver.addEditVariable(width, "strong")
    solver.suggestValue(width, 375)
    for constraint in constraints:
        solver.addConstraint(constraint)
    solver.updateVariables()


def timed(function, minimum_seconds=0.5):
    """Best mean over 3 rounds of at least minimum_seconds each, in microseconds per call."""
    best = float("inf")
    for _ in range(3):
        calls, start = 0, time.perf_counter()
        while True:
            function()
            calls += 1
            elapsed = time.perf_counter() - start
            if elapsed >= minimum_seconds:
                break
        best = min(best, elapsed / calls * 1e6)
    return best


def kiwi_figures(count):
    build_us = timed(lambda: build(count))
    prepared = []

    def solver_only():
        if not prepared:
            width, constraints, _ = constraints_for(count)
            prepared.append((width, constraints))
        solve_prepared(*prepared[0])

    solver_only()
    solver_only_us = timed(solver_only)
    solver, width, rows = build(count)
    state = {"narrow": False}

    def edit():
        state["narrow"] = not state["narrow"]
        solver.suggestValue(width, 320 if state["narrow"] else 375)
        solver.updateVariables()

    edit_us = timed(edit)
    # Same answer as ours: the last label is 120 wide and the last row starts where expected.
    solver.suggestValue(width, 375)
    solver.updateVariables()
    assert abs(rows[-1][5].value() - 120) < 1e-6
    assert abs(rows[-1][2].value() - (8 + 52 * (count - 1))) < 1e-6
    return build_us, solver_only_us, edit_us


def ours(binary):
    """Best mean over 3 repetitions of at least 0.5 s each, in microseconds, as timed() takes kiwi's."""
    output = subprocess.run([binary, "--benchmark_format=json", "--benchmark_min_time=0.5",
                             "--benchmark_repetitions=3"],
                            check=True, capture_output=True, text=True).stdout
    figures = {}
    for entry in json.loads(output)["benchmarks"]:
        if entry.get("run_type") == "aggregate":
            continue
        name, size = entry["name"].split("/")[:2]
        scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3}[entry["time_unit"]]
        key = (name, int(size))
        figures[key] = min(figures.get(key, float("inf")), entry["real_time"] * scale)
    return figures


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    mine = ours(sys.argv[1])
    print(f"{'N':>5} | {'ours build':>11} {'per row':>8} | {'kiwi build':>11} {'per row':>8} {'ratio':>6} | "
          f"{'kiwi solver-only':>16} {'ratio':>6} | {'ours solver-only':>16} {'ratio':>6} | "
          f"{'ours edit':>9} {'kiwi edit':>9} {'ratio':>6}")
    for count in SIZES:
        kiwi_build, kiwi_solver_only, kiwi_edit = kiwi_figures(count)
        our_build, our_edit = mine[("buildAndSolve", count)], mine[("editWidth", count)]
        our_solver_only = mine[("solverOnly", count)]
        print(f"{count:>5} | {our_build:>9.1f}us {our_build / count:>6.2f}us | "
              f"{kiwi_build:>9.1f}us {kiwi_build / count:>6.2f}us {kiwi_build / our_build:>5.1f}x | "
              f"{kiwi_solver_only:>14.1f}us {kiwi_solver_only / our_build:>5.1f}x | "
              f"{our_solver_only:>14.1f}us {kiwi_solver_only / our_solver_only:>5.1f}x | "
              f"{our_edit:>7.2f}us {kiwi_edit:>7.2f}us {kiwi_edit / our_edit:>5.1f}x")
    print("ratio = kiwisolver time / our time (above 1: ours is faster)")


if __name__ == "__main__":
    main()

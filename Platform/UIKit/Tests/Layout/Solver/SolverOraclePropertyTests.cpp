#include "Platform/UIKit/Tests/Layout/Solver/Support/LexicographicOracle.hpp"
#include "Platform/UIKit/Tests/Layout/Solver/Support/ShapedSystemGenerator.hpp"
#include "Platform/UIKit/Tests/Layout/Solver/Support/SolverExercise.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <mutex>
#include <numeric>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using UIKitTests::LexicographicOracle;
using UIKitTests::ShapedSystemGenerator;
using UIKitTests::SolverExercise;
using Shape = ShapedSystemGenerator::Shape;

// The largest system a seed draws: rows and variables, or steps and variables for a run.
struct Size {
    int rows;
    int variables;
};

// SOLVER_ORACLE_RUNS=N asks for a long run of N times `perRun` seeds at the full size. The default
// run checks `fast` seeds, mostly small, where a fault shows once shrunk; every `fullEvery`th seed
// (none when 0) keeps the full size, and draws the very system a long run draws for that seed.
struct Plan {
    int seeds;
    int fullEvery;
    bool longRun;
    int only; // SOLVER_ORACLE_SEED: the one seed to run, or 0

    static Plan make(int fast, int fullEvery, int perRun) {
        const char* runs = std::getenv("SOLVER_ORACLE_RUNS");
        const char* seed = std::getenv("SOLVER_ORACLE_SEED");
        const int count = runs ? std::atoi(runs) : 0;
        return {count > 0 ? count * perRun : fast, fullEvery, count > 0, seed ? std::atoi(seed) : 0};
    }

    std::vector<int> chosenSeeds() const {
        if (only > 0) return {only};
        std::vector<int> all(static_cast<std::size_t>(seeds));
        std::iota(all.begin(), all.end(), 1);
        return all;
    }

    // The size comes from the seed alone, so one seed re-runs as it ran among the others.
    Size sizeFor(int seed, Size full, std::initializer_list<Size> small) const {
        if (longRun || (fullEvery > 0 && seed % fullEvery == 0)) return full;
        std::mt19937 pick(static_cast<std::uint32_t>(seed) ^ 0x5eedu);
        return small.begin()[pick() % small.size()];
    }

    std::string rerun(int seed) const {
        return std::string(longRun ? "SOLVER_ORACLE_RUNS=1 " : "") + "SOLVER_ORACLE_SEED=" + std::to_string(seed);
    }
};

// The faults `check` finds on the plan's seeds, each led by its seed, from the first seeds that
// fail. Seeds run on a few threads, each with its own solver and GLPK problem; every seed taken
// runs to its end, so no seed below the last one taken goes unchecked.
std::vector<std::string> checkSeeds(const Plan& plan,
                                    const std::function<std::vector<std::string>(int seed, std::string& size)>& check) {
    static constexpr std::size_t mostFailing = 5;
    const std::vector<int> seeds = plan.chosenSeeds();
    std::atomic<std::size_t> next = 0;
    std::atomic<std::size_t> failing = 0;
    std::mutex lock;
    std::map<int, std::vector<std::string>> faults;
    auto work = [&] {
        for (std::size_t at = next++; at < seeds.size() && failing < mostFailing; at = next++) {
            std::string size;
            std::vector<std::string> found;
            try {
                found = check(seeds[at], size);
            } catch (const std::exception& error) {
                // Off the test's thread GoogleTest cannot catch it: it would end the whole run.
                found.push_back(std::string("threw ") + error.what());
            }
            if (found.empty()) continue;
            for (std::string& fault : found) {
                fault = "seed " + std::to_string(seeds[at]) + " (" + size + "; " + plan.rerun(seeds[at]) +
                        " runs it alone): " + fault;
            }
            ++failing;
            const std::lock_guard guard(lock);
            faults.emplace(seeds[at], std::move(found));
        }
    };
    {
        std::vector<std::jthread> threads(std::clamp(std::thread::hardware_concurrency(), 1u, 4u) - 1);
        for (std::jthread& thread : threads) {
            thread = std::jthread([&] {
                work();
                LexicographicOracle::endThread();
            });
        }
        work();
    }
    std::vector<std::string> first;
    for (auto it = faults.begin(); it != faults.end() && std::cmp_less(std::distance(faults.begin(), it), mostFailing);
         ++it) {
        first.insert(first.end(), it->second.begin(), it->second.end());
    }
    return first;
}

class SolverOracleProperties : public ::testing::TestWithParam<Shape> {};

// Full-size systems whose coefficients span a million to one can need the exact tableau, which
// takes up to half a minute on one of them: those run in the long run only.
int fullEvery(Shape shape, int every) { return shape == Shape::wide ? 0 : every; }

TEST_P(SolverOracleProperties, SystemsBuiltAtOnceMatchTheOracle) {
    const Shape shape = GetParam();
    const Plan plan = Plan::make(4000, fullEvery(shape, 100), 1000);
    const auto faults = checkSeeds(plan, [&](int seed, std::string& described) {
        const Size size = plan.sizeFor(seed, {200, 50}, {{4, 3}, {6, 3}, {8, 4}, {12, 5}, {16, 6}, {24, 8}, {40, 12}});
        described = "up to " + std::to_string(size.rows) + " rows over " + std::to_string(size.variables) + " variables";
        ShapedSystemGenerator generator(shape, static_cast<std::uint32_t>(seed), size.rows, size.variables);
        return SolverExercise(generator.system()).run();
    });
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

TEST_P(SolverOracleProperties, IncrementalRunsMatchTheOracle) {
    const Shape shape = GetParam();
    const Plan plan = Plan::make(160, fullEvery(shape, 20), 20);
    const auto faults = checkSeeds(plan, [&](int seed, std::string& described) {
        const Size size = plan.sizeFor(seed, {600, 50}, {{20, 3}, {30, 4}, {40, 5}, {60, 6}, {90, 8}, {140, 12}});
        described = std::to_string(size.rows) + " steps over up to " + std::to_string(size.variables) + " variables";
        ShapedSystemGenerator generator(shape, static_cast<std::uint32_t>(seed) * 7919u, 200, size.variables);
        return SolverExercise(generator.incrementalRun(size.rows)).run();
    });
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

std::string shapeName(const ::testing::TestParamInfo<Shape>& info) {
    return std::string(ShapedSystemGenerator::name(info.param));
}

INSTANTIATE_TEST_SUITE_P(Shapes, SolverOracleProperties,
                         ::testing::Values(Shape::layout, Shape::duplicates, Shape::tiny, Shape::scaled, Shape::dense,
                                           Shape::wide),
                         shapeName);

} // namespace

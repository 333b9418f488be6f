/*
 * Looks for the cheapest position by spending one shared budget of cost calls. It tries the
 * centre, then random positions, then steps along each axis from the best one, halving the step
 * when no move pays. Trials all go through one function, which clamps the position and counts the
 * budget down.
 */
#include "standins/pemtar/search.h"

#include <algorithm>
#include <limits>
#include <random>

namespace lorven::standin {
namespace {

/// One trial in this many goes into the scatter.
constexpr int kScatterShare = 5;
constexpr double kFirstStep = 0.125;
constexpr double kLastStep = 1e-7;

// The infinite cost lets the first trial with a finite cost win.
struct Trial {
    Position At;
    double Cost = std::numeric_limits<double>::infinity();
};

}  // namespace

Position Minimise(const std::function<double(const Position&)>& cost, int dimensions, int budget) {
    const auto improve = [&](Trial& best, Position at) {
        for (double& share : at) {
            share = std::clamp(share, 0.0, 1.0);
        }
        // Once the budget is spent, nothing improves, which also ends the loops below.
        if (budget-- > 0) {
            if (const double found = cost(at); found < best.Cost) {
                best = {at, found};
                return true;
            }
        }
        return false;
    };
    // Works on a copy, so the caller can compare the result with its start.
    const auto explore = [&](Trial from, double step) {
        for (int axis = 0; axis < dimensions; ++axis) {
            for (const double move : {step, -step}) {
                Position at = from.At;
                at[axis] += move;
                if (improve(from, at)) {
                    break;
                }
            }
        }
        return from;
    };

    Trial best{Position(dimensions, 0.5)};
    improve(best, best.At);
    // Unseeded, so that the same instructions give the same fit.
    std::mt19937 generator;
    std::uniform_real_distribution<double> anyShare;
    for (int left = budget / kScatterShare; left > 0; --left) {
        Position at(dimensions);
        std::ranges::generate(at, [&] { return anyShare(generator); });
        improve(best, at);
    }

    // Halving 0.125 passes 1e-7 after 21 step sizes.
    for (double step = kFirstStep; step > kLastStep && budget > 0;) {
        Trial next = explore(best, step);
        if (next.Cost >= best.Cost) {
            step /= 2;
        }
        // Repeating a move that paid gets along a slanting valley far faster than single steps.
        while (next.Cost < best.Cost) {
            // From 0.5 to 0.625, the leap goes on to 0.75.
            Position ahead(dimensions);
            std::ranges::transform(next.At, best.At, ahead.begin(),
                                   [](double to, double from) { return 2 * to - from; });
            best = next;
            // Starts at infinite cost, so the leap may land worse than best and still be explored.
            Trial leap{ahead};
            improve(leap, ahead);
            next = explore(leap, step);
        }
    }
    return best.At;
}

}  // namespace lorven::standin

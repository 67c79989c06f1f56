#pragma once

#include <cstdint>
#include <random>

// The replay's own dice, apart from the program's: the same starting number
// (graine) draws the same gestures and answers with any standard library.
class De {
public:
    explicit De(std::uint32_t graine, std::uint32_t tour = 0)
    {
        std::seed_seq depart{graine, tour};
        g_ = std::mt19937(depart);
    }
    // 0 .. n-1 (0 when n <= 0).
    int sous(int n) { return n <= 0 ? 0 : static_cast<int>(g_() % static_cast<std::uint32_t>(n)); }
    // True `pourcent` times in a hundred.
    bool chance(int pourcent) { return sous(100) < pourcent; }
    template <typename Liste> const auto& parmi(const Liste& l)
    {
        return l[static_cast<std::size_t>(sous(static_cast<int>(std::size(l))))];
    }

private:
    std::mt19937 g_;
};

#pragma once
// The second in-place shuffle, from the start upwards with the engine's shared random state.
#include <utility>
#include <vector>

#include "engine/core/Random.h"

class IListExtensions {
public:
    // For i from 0 to count - 2: j = an engine-random integer in [i, count); swap i and j.
    template <class T>
    static void Shuffle(std::vector<T>& ts) {
        const int count = static_cast<int>(ts.size());
        for (int i = 0; i < count - 1; ++i) {
            int j = engine::Random::range(i, count);
            using std::swap;
            swap(ts[static_cast<size_t>(i)], ts[static_cast<size_t>(j)]);
        }
    }
};

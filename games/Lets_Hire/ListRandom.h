#pragma once
// Distinct random picks from a list.
#include <cstddef>
#include <vector>

#include "engine/core/Random.h"

namespace Quorvel_zizuVodazeze {

class ListRandom {
public:
    // Up to count distinct entries of the list, each drawn at a random index over the entries
    // not drawn yet, in draw order.
    template <class T>
    static std::vector<T> ChooseRandom(const std::vector<T>& list, int count) {
        std::vector<T> left = list;
        std::vector<T> out;
        while (count-- > 0 && !left.empty()) {
            const int i = engine::Random::range(0, static_cast<int>(left.size()));
            out.push_back(left[static_cast<size_t>(i)]);
            left.erase(left.begin() + i);
        }
        return out;
    }
};

} // namespace Quorvel_zizuVodazeze

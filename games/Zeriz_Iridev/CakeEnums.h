#pragma once
// What a cake can be and what a statement about it can name. -1 means none (or not asked).
#include <array>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Quorvel_ZerizIridev {

enum class CakeType { None = -1, Donut = 0, Cupcake = 1, Single = 2, Heart = 3, Sliced = 4, Double = 5, Triple = 6 };
enum class CakeFlavor { None = -1, Chocolate = 0, WhiteChocolate = 1, Strawberry = 2, Banana = 3, Cherry = 4, Blueberry = 5 };
enum class ToppingType { None = -1, Blueberry = 0, Cherry = 1, Strawberry = 2, Kiwi = 3, Lemon = 4 };
enum class CandleType { None = -1, Colored = 0, Numbered = 1 };
enum class CandleColor { None = -1, Red = 0, Yellow = 1, Blue = 2 };
enum class QuestionType {
    None = -1,
    CakeType = 0,
    CakeFlavor = 1,
    CakeTopping = 2,
    CandleColor = 3,
    CandleCount = 4,
    CandleNumber = 5,
    CakePrice = 6,
};

// How many values each enumeration has besides None.
constexpr int kCakeTypes = 7;
constexpr int kCakeFlavors = 6;
constexpr int kToppingTypes = 5;
constexpr int kCandleColors = 3;

template <class E>
constexpr int index(E e) {
    return static_cast<int>(e);
}

} // namespace Quorvel_ZerizIridev

template <>
struct EnumNames<Quorvel_ZerizIridev::CakeType> {
    using E = Quorvel_ZerizIridev::CakeType;
    static constexpr std::array<std::pair<E, std::string_view>, 8> entries{{
        {E::None, "None"}, {E::Donut, "Donut"}, {E::Cupcake, "Cupcake"}, {E::Single, "Single"},
        {E::Heart, "Heart"}, {E::Sliced, "Sliced"}, {E::Double, "Double"}, {E::Triple, "Triple"},
    }};
};

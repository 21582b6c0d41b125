#pragma once
// The first 21 elements by atomic number (0: none). A value's name is the symbol shown on the
// nucleus.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Quorvel_ZaraVuzevovad {

enum class Element : int32_t {
    _ = 0, H, He, Li, Be, B, C, N, O, F, Ne, Na, Mg, Al, Si, P, S, Cl, Ar, K, Ca, Sc,
};

inline constexpr int32_t kFirstElement = 1;
inline constexpr int32_t kLastElement = 21;

} // namespace Quorvel_ZaraVuzevovad

template <>
struct EnumNames<Quorvel_ZaraVuzevovad::Element> {
    using E = Quorvel_ZaraVuzevovad::Element;
    static constexpr std::array<std::pair<E, std::string_view>, 22> entries{{
        {E::_, "_"},   {E::H, "H"},   {E::He, "He"}, {E::Li, "Li"}, {E::Be, "Be"}, {E::B, "B"},
        {E::C, "C"},   {E::N, "N"},   {E::O, "O"},   {E::F, "F"},   {E::Ne, "Ne"}, {E::Na, "Na"},
        {E::Mg, "Mg"}, {E::Al, "Al"}, {E::Si, "Si"}, {E::P, "P"},   {E::S, "S"},   {E::Cl, "Cl"},
        {E::Ar, "Ar"}, {E::K, "K"},   {E::Ca, "Ca"}, {E::Sc, "Sc"},
    }};
};

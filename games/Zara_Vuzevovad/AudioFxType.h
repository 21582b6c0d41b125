/*
 * Numbers the atom game's sound effects and pairs each with its name as text.
 */
#pragma once
#include <array>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Quorvel_ZaraVuzevovad {

// The values index the audio controller's clip array, so they must run from 0 without gaps and
// stay below kFxCount. A new effect also needs a case in sourceFor.
enum class AudioFxType {
    ProtonGunSpark = 0,
    ProtonGunShoot = 1,
    ProtonFly = 2,
    AtomHit = 3,
    AtomTransmute = 4,
    ElectronHit = 5,
    ElectronHit2 = 6,
    Overheat = 7,
};

} // namespace Quorvel_ZaraVuzevovad

template <>
struct EnumNames<Quorvel_ZaraVuzevovad::AudioFxType> {
    using E = Quorvel_ZaraVuzevovad::AudioFxType;
    static constexpr std::array<std::pair<E, std::string_view>, 8> entries{{
        {E::ProtonGunSpark, "ProtonGunSpark"},
        {E::ProtonGunShoot, "ProtonGunShoot"},
        {E::ProtonFly, "ProtonFly"},
        {E::AtomHit, "AtomHit"},
        {E::AtomTransmute, "AtomTransmute"},
        {E::ElectronHit, "ElectronHit"},
        {E::ElectronHit2, "ElectronHit2"},
        {E::Overheat, "Overheat"},
    }};
};

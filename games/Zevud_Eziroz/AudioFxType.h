#pragma once
// The harbour's effect kinds.
#include <array>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Quorvel_VazozirorEvuv {

enum class AudioFxType {
    MorseSuccess = 0,  // a keyed code selected a boat
    MorseFail = 1,     // no boat has the keyed code
    BoatSuccess = 2,   // a boat docked
    BoatFail = 3,      // a boat crashed or left the map
    MorseShort = 4,    // a dot keyed
    MorseLong = 5,     // a dash keyed
    RadarScan = 6,     // the radar sweep lit a boat's dot
};

} // namespace Quorvel_VazozirorEvuv

template <>
struct EnumNames<Quorvel_VazozirorEvuv::AudioFxType> {
    using E = Quorvel_VazozirorEvuv::AudioFxType;
    static constexpr std::array<std::pair<E, std::string_view>, 7> entries{{
        {E::MorseSuccess, "MorseSuccess"},
        {E::MorseFail, "MorseFail"},
        {E::BoatSuccess, "BoatSuccess"},
        {E::BoatFail, "BoatFail"},
        {E::MorseShort, "MorseShort"},
        {E::MorseLong, "MorseLong"},
        {E::RadarScan, "RadarScan"},
    }};
};

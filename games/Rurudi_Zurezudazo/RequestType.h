/*
 * Defines the service types and the table that turns each into its text name. The enum, the count
 * and the name table are separate lists kept in step by hand, so a new service has to be added to
 * all three. Logging reads the names, while icon sprites are named by the numeric value.
 */
#pragma once
// The services a boat can ask for.
#include <array>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"

namespace Quorvel_RurudiZurezudazo {

enum class RequestType {
    Repair = 0,
    Battery = 1,
    Oil = 2,
    Fuel = 3,
    Cleaning = 4,
    Food = 5,
    Water = 6,
    Waste = 7,
    Security = 8,
    Communication = 9,
    Emergency = 10,
    PassengerR = 11,
    PassengerY = 12,
    PassengerB = 13,
};

// Must equal the number of enumerators; as they run from 0 without gaps, valid values are 0 to 13.
inline constexpr int kRequestTypeCount = 14;

} // namespace Quorvel_RurudiZurezudazo

// Stands outside the game's namespace because a specialisation must be declared in a namespace
// that encloses its primary template.
template <>
struct EnumNames<Quorvel_RurudiZurezudazo::RequestType> {
    using E = Quorvel_RurudiZurezudazo::RequestType;
    // With fewer than 14 pairs the array would still compile, its tail filled with Repair and an
    // empty name.
    static constexpr std::array<std::pair<E, std::string_view>, 14> entries{{{E::Repair, "Repair"},
                                                                             {E::Battery, "Battery"},
                                                                             {E::Oil, "Oil"},
                                                                             {E::Fuel, "Fuel"},
                                                                             {E::Cleaning, "Cleaning"},
                                                                             {E::Food, "Food"},
                                                                             {E::Water, "Water"},
                                                                             {E::Waste, "Waste"},
                                                                             {E::Security, "Security"},
                                                                             {E::Communication, "Communication"},
                                                                             {E::Emergency, "Emergency"},
                                                                             {E::PassengerR, "PassengerR"},
                                                                             {E::PassengerY, "PassengerY"},
                                                                             {E::PassengerB, "PassengerB"}}};
};

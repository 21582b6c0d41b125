/*
 * Defines the vehicle types and the sound states, and gives each value its text name through
 * EnumNames. The numbers and the name tables are kept by hand, so a new value has to be added in
 * each place.
 */
#pragma once
// Game Q59's two enumerations, held by an empty component as the game keeps them.
#include <array>
#include <string_view>
#include <utility>

#include "core/models/EnumNames.h"
#include "engine/core/Component.h"

class Q59_Enums : public engine::Component {
public:
    enum class VEHICLE_TYPE : int { CAR = 0, MOTORCYCLE = 1, TRUCK = 2, BUS = 3 };
    // Must equal the number of VEHICLE_TYPE values; nothing here checks it.
    static constexpr int kVehicleTypeCount = 4;

    // The values index FxSoundList in Q59_Constants, so both must keep the same order.
    enum class eQ59FxSoundStates : int { CORRECT = 0, WRONG = 1, TICKET = 2, VEHICLE = 3 };

    bool isBehaviour() const override { return false; }
};

template <>
struct EnumNames<Q59_Enums::VEHICLE_TYPE> {
    static constexpr std::array entries{
        std::pair{Q59_Enums::VEHICLE_TYPE::CAR, std::string_view{"CAR"}},
        std::pair{Q59_Enums::VEHICLE_TYPE::MOTORCYCLE, std::string_view{"MOTORCYCLE"}},
        std::pair{Q59_Enums::VEHICLE_TYPE::TRUCK, std::string_view{"TRUCK"}},
        std::pair{Q59_Enums::VEHICLE_TYPE::BUS, std::string_view{"BUS"}},
    };
};

template <>
struct EnumNames<Q59_Enums::eQ59FxSoundStates> {
    static constexpr std::array entries{
        std::pair{Q59_Enums::eQ59FxSoundStates::CORRECT, std::string_view{"CORRECT"}},
        std::pair{Q59_Enums::eQ59FxSoundStates::WRONG, std::string_view{"WRONG"}},
        std::pair{Q59_Enums::eQ59FxSoundStates::TICKET, std::string_view{"TICKET"}},
        std::pair{Q59_Enums::eQ59FxSoundStates::VEHICLE, std::string_view{"VEHICLE"}},
    };
};

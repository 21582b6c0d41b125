#pragma once
// Base of the result record: the game id. The game id is not part of the database form of
// a derived record (it is the key above the record).
#include <string>

struct BaseGameModel {
    std::string gameId;

    bool operator==(const BaseGameModel&) const = default;
};

#pragma once
// The power-ups the meter buys; button i passes type i.
namespace Quorvel_RurudiZurezudazo {

enum class PowerUpType { Score = 0, Speed = 1, Time = 2, Boat = 3 };

inline constexpr int kPowerUpTypeCount = 4;

} // namespace Quorvel_RurudiZurezudazo

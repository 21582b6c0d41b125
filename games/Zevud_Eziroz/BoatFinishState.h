#pragma once
// How a boat's run ends: in the dock, in a collision, or off the map's edge.
namespace Quorvel_VazozirorEvuv {

enum class BoatFinishState { Dock = 0, Crash = 1, Leave = 2 };

} // namespace Quorvel_VazozirorEvuv

#pragma once
// Where a berth is in the cycle of its boat's requests: nothing to do, a request waiting for
// its service, a service at work, a fully served boat waiting to be sent off.
namespace Quorvel_RurudiZurezudazo {

enum class PortState { Idle = 0, WaitingRequest = 1, Working = 2, WaitingLeave = 3 };

} // namespace Quorvel_RurudiZurezudazo

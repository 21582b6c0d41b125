#pragma once
// The scene of "Zeriz_Iridev": the bakery's front wall with the shop window cut out of it,
// the rainy street behind the window (walkers, cars, a neon sign), the cart with its cake,
// cover and price tag, the statement card with the true and false buttons, the feedback
// marks, the intro animation and the end panel.
namespace Quorvel_ZerizIridev {

class ZerizIridevScene {
public:
    static void registerScene();
};

} // namespace Quorvel_ZerizIridev

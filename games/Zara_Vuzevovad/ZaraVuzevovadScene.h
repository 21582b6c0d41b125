#pragma once
// Builds the atom game's scene under the address "Zara_Vuzevovad".
namespace Quorvel_ZaraVuzevovad {

class ZaraVuzevovadScene {
public:
    static void registerScene();
};

} // namespace Quorvel_ZaraVuzevovad

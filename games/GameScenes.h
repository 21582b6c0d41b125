#pragma once
// Every game scene of the app, registered under its address: a wired game under its game id
// (the catalogue's Play and the developer launcher find it there), an unwired game or a
// prototype under its own address for the developer launcher.
//
// Each game declares its registration below (one line, named after its folder), defines it in
// its scene builder, and adds one call to registerGameScenes() in GameScenes.cpp; a test
// registers only the game it plays (its own registerScene()).
//
// Shared game ids: "Rurudi_Zurezudazo" and "Ziruz_Erozoro" each have a level-behaviour and a
// controller version, which share the id's saved level, scores and statistics (both pass the
// id to initBaseOperations). The id opens its level-behaviour version, unless the setting
// "controllerVersionGameIds" of data/settings.json (a list of game ids) lists it; then it
// opens its controller version. The controller versions also open under their own addresses
// ("Q1", "Q31") from the developer launcher. Each version registers itself:
//
//   registerLevelBehaviourVersion("Ziruz_Erozoro", buildZiruzErozoro);
//   registerControllerVersion("Ziruz_Erozoro", "Q31", buildQ31);
#include <string>

#include "engine/scene/SceneManager.h"

void registerGameScenes();

// Each game's registration, defined in the game's own folder (kept sorted; one line per game).
namespace games::scenes {
// @game-declarations
void A_Way_To_Home();
void Bid_Battle();
void Darozov_Irave();
void Doz_Aza();
void Dudoder_Ader();
void Electro_Birds();
void Highway_Control();
void Icy_Road();
void Lets_Hire();
void Math();
void Mini_Golf();
void Q11();  // prototypes/Q11, the launcher address "Q11"
void Q41();  // prototypes/Q41, the launcher address "Q41"
void Rhythm_Of_Forest();
void Q53();  // prototypes/Q53, the launcher address "Q53"
void Q63();  // prototypes/Q63, the launcher address "Q63"
void Q18();  // prototypes/Q18, the launcher address "Q18"
void Q16();  // prototypes/Q16, the launcher address "Q16"
void Q17();  // prototypes/Q17, the launcher address "Q17"
void Riroz_Avava();
void Rodada_Dovo();
void Ru_Dozu_Ro_Dadov();
void Rurudi_Zurezudazo();
void Rurudi_Zurezudazo_Q1();  // the controller version of "Rurudi_Zurezudazo", also "Q1"
void Stock_It_Up();
void Table_Tennis();
void VED_ad_Arareve();
void Vadu_Vorudar();
void Vazoziror_Evuv();
void Zeriz_Iridev();
void Garbage_Hunt();
void Zara_Vuzevovad();
void Zevud_Eziroz();
void Ziruz_Erozoro();
void Ziruz_Erozoro_Q31();  // the controller version of "Ziruz_Erozoro", launcher address "Q31"
void Zoda_Zu_Dodi();
void Zudod_Ezazozu();
} // namespace games::scenes

namespace games {

// The setting that picks the controller versions of shared ids.
inline constexpr const char* kControllerVersionSetting = "controllerVersionGameIds";

// Registers a version of a shared id; the id's address builds the version the setting
// picks when the scene is loaded (the other one when only that one is registered).
void registerLevelBehaviourVersion(const std::string& gameId, engine::SceneBuilder builder);
void registerControllerVersion(const std::string& gameId, const std::string& launcherAddress, engine::SceneBuilder builder);

// Whether the setting lists gameId, so that its address opens the controller version.
bool opensControllerVersion(const std::string& gameId);

// Forgets the registered versions (tests; the scene registry is cleared apart).
void clearSharedGameVersions();

} // namespace games

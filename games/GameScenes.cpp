/*
 * Enters the games' scenes in the scene registry and settles which version a shared game id opens.
 * Registering a version stores its builder in a map keyed by id and points the id's address at a
 * small resolver. The resolver reads the map and the setting at each load, so versions may be
 * registered in either order.
 */
#include "games/GameScenes.h"

#include <map>

#include "engine/core/Log.h"
#include "services/Settings.h"

void registerGameScenes() {
    // One line per game (kept sorted; each game adds its own line).
    // @game-registrations
    games::scenes::A_Way_To_Home();
    games::scenes::Bid_Battle();
    games::scenes::Darozov_Irave();
    games::scenes::Doz_Aza();
    games::scenes::Dudoder_Ader();
    games::scenes::Electro_Birds();
    games::scenes::Highway_Control();
    games::scenes::Icy_Road();
    games::scenes::Lets_Hire();
    games::scenes::Math();
    games::scenes::Mini_Golf();
    games::scenes::Q11();
    games::scenes::Q41();
    games::scenes::Rhythm_Of_Forest();
    games::scenes::Q53();
    games::scenes::Q63();
    games::scenes::Q18();
    games::scenes::Q16();
    games::scenes::Q17();
    games::scenes::Riroz_Avava();
    games::scenes::Rodada_Dovo();
    games::scenes::Ru_Dozu_Ro_Dadov();
    games::scenes::Rurudi_Zurezudazo();
    games::scenes::Rurudi_Zurezudazo_Q1();
    games::scenes::Stock_It_Up();
    games::scenes::Table_Tennis();
    games::scenes::VED_ad_Arareve();
    games::scenes::Vadu_Vorudar();
    games::scenes::Vazoziror_Evuv();
    games::scenes::Zeriz_Iridev();
    games::scenes::Garbage_Hunt();
    games::scenes::Zara_Vuzevovad();
    games::scenes::Zevud_Eziroz();
    games::scenes::Ziruz_Erozoro();
    games::scenes::Ziruz_Erozoro_Q31();
    games::scenes::Zoda_Zu_Dodi();
    games::scenes::Zudod_Ezazozu();
}

namespace games {

namespace {

// An empty builder means that this version has not been registered.
struct SharedVersions {
    engine::SceneBuilder levelBehaviour;
    engine::SceneBuilder controller;
};

std::map<std::string, SharedVersions>& sharedVersions() {
    // A function-local static exists from the first registration on, whatever the order in which
    // other code is initialised.
    static std::map<std::string, SharedVersions> versions;
    return versions;
}

// The id's address builds the version picked when the scene is built, so that a changed
// setting takes effect at the next load.
void registerSharedAddress(const std::string& gameId) {
    // Captures only the id, not a builder, so a version registered later is still found.
    engine::SceneManager::registerAddress(gameId, [gameId](engine::Scene& scene) {
        auto it = sharedVersions().find(gameId);
        // Covers an address that outlives clearSharedGameVersions: it then builds nothing.
        if (it == sharedVersions().end()) return;
        const SharedVersions& v = it->second;
        const bool controller = opensControllerVersion(gameId);
        const engine::SceneBuilder& picked = controller ? v.controller : v.levelBehaviour;
        if (picked) {
            picked(scene);
            return;
        }
        // For example, the setting lists \"Ziruz_Erozoro\" but only its level-behaviour version is
        // registered: the warning is logged and that version is built.
        engine::Log::warning("The " + std::string(controller ? "controller" : "level-behaviour") + " version of " + gameId +
                             " is not built: its other version opens");
        const engine::SceneBuilder& other = controller ? v.levelBehaviour : v.controller;
        if (other) other(scene);
    });
}

} // namespace

void registerLevelBehaviourVersion(const std::string& gameId, engine::SceneBuilder builder) {
    // The first registration for an id creates its entry, leaving the other version empty;
    // repeating one replaces its builder.
    sharedVersions()[gameId].levelBehaviour = std::move(builder);
    registerSharedAddress(gameId);
}

void registerControllerVersion(const std::string& gameId, const std::string& launcherAddress, engine::SceneBuilder builder) {
    // Copied here because the next line may move the builder into the launcher address. An empty
    // launcher address leaves the version reachable through the game id only.
    sharedVersions()[gameId].controller = builder;
    if (!launcherAddress.empty()) engine::SceneManager::registerAddress(launcherAddress, std::move(builder));
    registerSharedAddress(gameId);
}

bool opensControllerVersion(const std::string& gameId) {
    auto list = services::Settings::find(kControllerVersionSetting);
    if (!list) return false;
    if (!list->is_array()) {
        engine::Log::warning(std::string("The setting ") + kControllerVersionSetting + " is not a list of game ids: ignored");
        return false;
    }
    // Entries that are not strings are skipped; the others must match the id exactly, including
    // case.
    for (const auto& id : *list)
        if (id.is_string() && id.get<std::string>() == gameId) return true;
    return false;
}

void clearSharedGameVersions() { sharedVersions().clear(); }

} // namespace games

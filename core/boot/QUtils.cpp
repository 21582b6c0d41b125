/*
 * Wraps the preference store and the screen's sleep setting. The per-game flags use keys made of a
 * fixed text, an underscore and the game's id, and their getters and setters pass the id through
 * safeKeyPart before a key is built. The onboarding methods use the caller's key unchanged.
 */
#include "core/boot/QUtils.h"

#include "core/QManagers.h"
#include "core/catalogue/QPresetKeys.h"
#include "core/texts/QTexts.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

using engine::Prefs;

void QUtils::awake() {
    inst = this;
    QManagers::QUTILS = this;
}

// The engine flag has the opposite sense: canSleep false sets screenNeverSleeps to true.
void QUtils::setScreenTimeOut(bool canSleep) { engine::Application::screenNeverSleeps = !canSleep; }

bool QUtils::checkPrefsForOnboarding(const std::string& key) { return Prefs::hasKey(key); }
void QUtils::setPrefsForOnboarding(const std::string& key) { Prefs::setInt(key, 1); }
void QUtils::deleteAllPrefs() { Prefs::deleteAll(); }

std::string QUtils::tutorialKeyFor(const std::string& scene) { return std::string(QTexts::tutorialKey) + "_" + scene; }
std::string QUtils::howToPlayKeyFor(const std::string& gameName) { return std::string(QTexts::howtoplayKey) + "_" + gameName; }

namespace {

// Game ids become preference keys only when they are identifiers.
bool safeKeyPart(const std::string& id) {
    if (QPresetKeys::isGameId(id)) return true;
    engine::Log::error("Refused game id for a preference key: \"" + QPresetKeys::printable(id) + "\"");
    return false;
}

} // namespace

bool QUtils::getGameTutorialVisited(const std::string& scene) {
    // The id check comes first, so a refused id reads as not visited and the store is not asked.
    bool visited = safeKeyPart(scene) && Prefs::hasKey(tutorialKeyFor(scene));
    engine::Log::info(engine::Log::format("has tutorial visited before? : {0}", {visited ? "True" : "False"}));
    return visited;
}

void QUtils::setGameTutorialVisited(const std::string& scene, bool isVisited) {
    if (!safeKeyPart(scene)) return;
    Prefs::setInt(tutorialKeyFor(scene), isVisited ? 1 : 0);
    Prefs::save();
}

void QUtils::setHowToPlayVideoWatched(const std::string& gameName) {
    if (!safeKeyPart(gameName)) return;
    Prefs::setInt(howToPlayKeyFor(gameName), 1);
    // Saved at once instead of leaving the new flag to a later save.
    Prefs::save();
}

bool QUtils::getHowToPlayVideoWatched(const std::string& gameName) {
    return safeKeyPart(gameName) && Prefs::hasKey(howToPlayKeyFor(gameName));
}

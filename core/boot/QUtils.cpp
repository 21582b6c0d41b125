#include "core/boot/QUtils.h"

#include "core/QManagers.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

using engine::Prefs;

namespace {
// The preference-key prefixes of the text tables.
constexpr const char* kTutorialKey = "game_tutorial";
constexpr const char* kHowToPlayKey = "htp";
} // namespace

void QUtils::awake() {
    inst = this;
    QManagers::QUTILS = this;
}

void QUtils::setScreenTimeOut(bool canSleep) { engine::Application::screenNeverSleeps = !canSleep; }

bool QUtils::checkPrefsForOnboarding(const std::string& key) { return Prefs::hasKey(key); }
void QUtils::setPrefsForOnboarding(const std::string& key) { Prefs::setInt(key, 1); }
void QUtils::deleteAllPrefs() { Prefs::deleteAll(); }

std::string QUtils::tutorialKeyFor(const std::string& scene) { return std::string(kTutorialKey) + "_" + scene; }
std::string QUtils::howToPlayKeyFor(const std::string& gameName) { return std::string(kHowToPlayKey) + "_" + gameName; }

bool QUtils::getGameTutorialVisited(const std::string& scene) {
    bool visited = Prefs::hasKey(tutorialKeyFor(scene));
    engine::Log::info(engine::Log::format("has tutorial visited before? : {0}", {visited ? "True" : "False"}));
    return visited;
}

void QUtils::setGameTutorialVisited(const std::string& scene, bool isVisited) {
    Prefs::setInt(tutorialKeyFor(scene), isVisited ? 1 : 0);
    Prefs::save();
}

void QUtils::setHowToPlayVideoWatched(const std::string& gameName) {
    Prefs::setInt(howToPlayKeyFor(gameName), 1);
    Prefs::save();
}

bool QUtils::getHowToPlayVideoWatched(const std::string& gameName) { return Prefs::hasKey(howToPlayKeyFor(gameName)); }

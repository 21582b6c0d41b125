#pragma once
// Device-local flags in the preference store (onboarding steps, seen tutorials, watched
// how-to-play videos) and the screen's sleep time-out.
#include <string>

#include "engine/core/Component.h"

class QUtils : public engine::Component {
public:
    static inline engine::Ref<QUtils> inst;

    void awake() override;

    void setScreenTimeOut(bool canSleep);
    bool checkPrefsForOnboarding(const std::string& key);
    void setPrefsForOnboarding(const std::string& key);
    void deleteAllPrefs();
    bool getGameTutorialVisited(const std::string& scene);
    void setGameTutorialVisited(const std::string& scene, bool isVisited);
    void setHowToPlayVideoWatched(const std::string& gameName);
    bool getHowToPlayVideoWatched(const std::string& gameName);

    static std::string tutorialKeyFor(const std::string& scene);
    static std::string howToPlayKeyFor(const std::string& gameName);
};

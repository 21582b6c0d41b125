#pragma once
// The members of the shell's QUIManager that core uses. The shell's QUIManager implements
// this interface and registers itself (Seam<IQUIManager>::set(this, this)) when it wakes;
// until then, and in core's own tests, calls go to the InMemory stand-in, which records
// them and does the plain part of each (activating or deactivating the object at once).
//
//   auto& ui = Seam<IQUIManager>::get();
//   ui.setStateOfViewParent(ui.MainUIParent.get(), false, false);
//
// Fields here are fields of QUIManager: the shell's scene builder sets them on its manager.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

class CountDownController;

class IQUIManager {
public:
    class InMemory;
    virtual ~IQUIManager() = default;

    // --- Scene flow and screen anchors ----------------------------------------------------
    // The main scene's camera: screen, viewport and world conversions (screen anchors,
    // games) and the world camera of the games' canvases.
    engine::Ref<engine::Camera> mainCamera;
    // Root of the five tab views; faded out while a game runs.
    engine::Ref<engine::GameObject> MainUIParent;
    // The in-game top bar; shown once a game scene has become active.
    engine::Ref<engine::GameObject> TopbarPanelParent;

    // Activates or deactivates the object of the shell's main canvas.
    virtual void setStateOfMainMenu(bool isActive) = 0;
    // Shows or hides a view root: with a canvas group and doNotAnimate false, a 0.5 s fade
    // (in: from 0 after activating; out: to 0, then deactivated); otherwise at once.
    virtual void setStateOfViewParent(engine::GameObject* parent, bool isActive, bool doNotAnimate) = 0;

    // --- Localisation ---------------------------------------------------------------------
    // Called after each language change.
    virtual void ShowSelectedLanguage() = 0;

    // --- Game framework: count-down, in-game top bar, game-over view ---------------------
    // The shell's main canvas (tabs, game-over view); games read the size of its rectangle.
    engine::Ref<engine::Canvas> mainCanvas;
    // The pre-game count-down of the main scene; every game starts it at start-up.
    engine::Ref<CountDownController> countDownController;
    // Root of the game-over view.
    engine::Ref<engine::GameObject> GameOverParentView;
    // Raised when the count-down has closed; the running game starts play from it.
    engine::Event<> OnFinishCountDownIntro;
    // Called by the count-down when its panel has closed.
    void finishCountDown() { OnFinishCountDownIntro.raise(); }

    // The in-game top bar's timer text, and whether the text and its title show.
    virtual void SetInGameTopbarTimerText(const std::string& text) = 0;
    virtual void SetInGameTopbarTimerStatus(bool isVisible) = 0;
    // Once the finished game's scene is gone: the game-over view replaces the main view.
    virtual void OnDisplayGameOverView() = 0;
    // Endless opacity blink of a call-to-action button's image: to min over duration, back
    // to max over duration.
    virtual void StartButtonBlinking(engine::Button* button, float max, float min, float duration) = 0;
    // The game-over view's ways back: home, or the running workout with the play's score.
    virtual void OnReturnToHomeScreen() = 0;
    virtual void OnReturnWorkoutInfoView(int score) = 0;
    // --- end of the game framework's members ----------------------------------------------
};

// Records every call; views are switched at once.
class IQUIManager::InMemory : public IQUIManager {
public:
    struct Call {
        std::string member;      // "setStateOfMainMenu", "setStateOfViewParent", ...
        std::string target;      // name of the view object, when there is one
        bool isActive = false;
        bool doNotAnimate = false;
    };
    std::vector<Call> calls;
    bool mainMenuActive = true;

    void setStateOfMainMenu(bool isActive) override {
        calls.push_back({"setStateOfMainMenu", {}, isActive, false});
        mainMenuActive = isActive;
    }
    void setStateOfViewParent(engine::GameObject* parent, bool isActive, bool doNotAnimate) override {
        calls.push_back({"setStateOfViewParent", parent ? parent->name() : std::string(), isActive, doNotAnimate});
        if (parent) parent->setActive(isActive);
    }
    void ShowSelectedLanguage() override { calls.push_back({"ShowSelectedLanguage", {}, false, false}); }

    // --- Game framework ---------------------------------------------------------------------
    std::string topbarTimerText;
    bool topbarTimerVisible = true;
    std::vector<int> workoutScores;  // scores handed to OnReturnWorkoutInfoView

    void SetInGameTopbarTimerText(const std::string& text) override {
        calls.push_back({"SetInGameTopbarTimerText", text, false, false});
        topbarTimerText = text;
    }
    void SetInGameTopbarTimerStatus(bool isVisible) override {
        calls.push_back({"SetInGameTopbarTimerStatus", {}, isVisible, false});
        topbarTimerVisible = isVisible;
    }
    void OnDisplayGameOverView() override {
        engine::Log::info("Display game over view");
        calls.push_back({"OnDisplayGameOverView", {}, true, false});
        setStateOfViewParent(MainUIParent.get(), false, false);
        setStateOfViewParent(GameOverParentView.get(), true, false);
        setStateOfViewParent(TopbarPanelParent.get(), false, false);
        setStateOfMainMenu(true);
    }
    void StartButtonBlinking(engine::Button* button, float max, float min, float duration) override {
        calls.push_back({"StartButtonBlinking", button ? button->name() : std::string(), true, false});
        engine::Graphic* image = button ? button->targetGraphic.get() : nullptr;
        if (!image) return;
        engine::Sequence s = engine::Tweens::sequence(image);
        s.append(engine::Tweens::to(image, &engine::Graphic::alpha, &engine::Graphic::setAlpha, min, duration));
        s.append(engine::Tweens::to(image, &engine::Graphic::alpha, &engine::Graphic::setAlpha, max, duration));
        s.setLoops(-1);
    }
    void OnReturnToHomeScreen() override {
        engine::Log::info("Display home view");
        calls.push_back({"OnReturnToHomeScreen", {}, true, false});
        setStateOfViewParent(TopbarPanelParent.get(), false, false);
        setStateOfViewParent(MainUIParent.get(), true, false);
        if (auto* v = GameOverParentView.get()) v->setActive(false);
        setStateOfMainMenu(true);
    }
    void OnReturnWorkoutInfoView(int score) override {
        calls.push_back({"OnReturnWorkoutInfoView", std::to_string(score), true, false});
        workoutScores.push_back(score);
        if (auto* v = GameOverParentView.get()) v->setActive(false);
    }

    int count(std::string_view member) const {
        int n = 0;
        for (const auto& c : calls) n += c.member == member;
        return n;
    }
};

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

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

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

    int count(std::string_view member) const {
        int n = 0;
        for (const auto& c : calls) n += c.member == member;
        return n;
    }
};

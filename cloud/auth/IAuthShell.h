#pragma once
// What the account manager needs of the app shell: the colours of the message lines, the
// refresh of the panel groups by account kind, the bottom tab, the onboarding state and the
// badges of an account. The shell's managers implement this and register it
// (Seam<IAuthShell>::set(this, this)); until then calls go to InMemory, which records them.
#include <string>
#include <vector>

#include "core/models/eTabMenu.h"
#include "core/seams/Seam.h"
#include "engine/core/Math.h"

class IAuthShell {
public:
    class InMemory;
    virtual ~IAuthShell() = default;

    // The shell's message colours: entry 0 for a failure, entry 1 for a success.
    virtual std::vector<engine::Color> dialogColors() const = 0;
    // Shows the panel group for anonymous users or for members (after sign-out: none).
    virtual void controlUIPanels() = 0;
    // Changes the bottom tab; the current tab again does nothing.
    virtual void handleTabMenuClick(eTabMenu tab) = 0;
    // Whether the whole onboarding has been completed on this device.
    virtual bool CheckIfWholeOnboardingCompleted() const = 0;
    // The registration badge (badge condition USERREGISTERED) is earned.
    virtual void SetUserRegisteredBadgeEarned() = 0;
    // Every badge shows as not earned again (after sign-out).
    virtual void ResetAllBadges() = 0;
};

// Records every call, in order ("controlUIPanels", "handleTabMenuClick:0", ...).
class IAuthShell::InMemory : public IAuthShell {
public:
    std::vector<std::string> calls;
    std::vector<engine::Color> colors{engine::Color::rgba8(0xE5, 0x48, 0x4D), engine::Color::rgba8(0x30, 0xA4, 0x6C)};
    bool wholeOnboardingCompleted = false;

    std::vector<engine::Color> dialogColors() const override { return colors; }
    void controlUIPanels() override { calls.push_back("controlUIPanels"); }
    void handleTabMenuClick(eTabMenu tab) override {
        calls.push_back("handleTabMenuClick:" + std::to_string(static_cast<int>(tab)));
    }
    bool CheckIfWholeOnboardingCompleted() const override { return wholeOnboardingCompleted; }
    void SetUserRegisteredBadgeEarned() override { calls.push_back("SetUserRegisteredBadgeEarned"); }
    void ResetAllBadges() override { calls.push_back("ResetAllBadges"); }

    int count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call;
        return n;
    }
};

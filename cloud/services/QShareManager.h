#pragma once
// Invites friends through the device share sheet and opens the app's store page. Both
// addresses are settings: "productHomePageUrl" (sent with the invitation) and "storePageUrl".
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class QShareManager : public engine::Component {
public:
    static inline engine::Ref<QShareManager> inst;

    static constexpr const char* kShareSubject = "I highly recommend Quorvel!";
    static constexpr const char* kShareText = "I recommend Quorvel! Enjoy playing challenging games while improving yourself";
    static constexpr const char* kHomePageSetting = "productHomePageUrl";
    static constexpr const char* kStorePageSetting = "storePageUrl";

    // Filled from the settings when the manager wakes.
    std::string homePageUrl;
    std::string storePageUrl;

    void awake() override;

    // Opens the share sheet with the invitation and the home-page address as its link.
    void InviteFriends();
    // Opens the store page.
    void RateUs();
};

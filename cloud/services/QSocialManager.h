#pragma once
// The links of the settings view (privacy policy, help mail, terms of use, five social
// networks) and the app's version text. Each address is a setting (see kUrlSettings) and
// is opened only through the device's address opener, which takes web and mail addresses
// only. After a link button opens its address, the button's analytics event is sent.
#include <array>
#include <string>

#include "core/models/AnalyticsEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class QSocialManager : public engine::Component {
public:
    static inline engine::Ref<QSocialManager> inst;

    std::string PrivacyURL;
    std::string HelpURL;  // "mailto:" and the support address
    std::string InstagramURL;
    std::string YoutubeURL;
    std::string TwitterURL;
    std::string FacebookURL;
    std::string TiktokURL;
    std::string LinkedinURL;
    std::string TermsURL;

    // The settings view's version label; may be unset.
    engine::Ref<engine::Text> tmVersionCode;

    // The setting of each address member.
    static constexpr std::array<const char*, 9> kUrlSettings{"privacyPolicyUrl", "helpMailUrl", "instagramUrl",
                                                             "youtubeUrl",       "twitterUrl",  "facebookUrl",
                                                             "tiktokUrl",        "linkedinUrl", "termsOfUseUrl"};

    void awake() override;
    // Fills the addresses, then the version text (and its label when there is one).
    void start() override;

    const std::string& VersionCode() const { return versionCode_; }
    // Also writes the text into the label when there is one.
    void setVersionCode(const std::string& version);

    void OnPrivacyClicked();
    void OnHelpClicked();
    void OnTikTokClick();
    void OnTwitterClick();
    void OnInstagramClick();
    void OnFacebookClick();
    void OnYoutubeClick();
    void OnLinkedinClick();
    void OnTermsClick();
    // Opens any allowed address; no analytics event.
    void OpenUrl(const std::string& url);

private:
    void openAndReport(const std::string& url, eFirebaseEventSocialButtonType type);
    std::string versionCode_;
};

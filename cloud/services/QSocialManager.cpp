/*
 * Loads the link addresses and the version text at start, then turns button clicks into an opened
 * address plus an analytics event. The click handlers share openAndReport, which pairs one address
 * member with one event type; OpenUrl goes round it and sends no event. The address members hold
 * nothing until start() has run, so a click handled earlier would pass on an empty string.
 */
#include "cloud/services/QSocialManager.h"

#include "cloud/services/ISocialButtonEvents.h"
#include "core/QManagers.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/device/UrlOpener.h"
#include "services/Settings.h"

void QSocialManager::awake() {
    inst = this;
    QManagers::QSOCIAL = this;
}

void QSocialManager::start() {
    // The order must match kUrlSettings, since the loop pairs the two by index: entry 4 puts
    // "twitterUrl" into TwitterURL. Reordering one list alone would swap links without any error.
    std::array<std::string*, 9> members{&PrivacyURL, &HelpURL,     &InstagramURL, &YoutubeURL, &TwitterURL,
                                        &FacebookURL, &TiktokURL, &LinkedinURL,  &TermsURL};
    for (size_t i = 0; i < members.size(); ++i) {
        *members[i] = services::Settings::get(kUrlSettings[i], "");
        // A missing setting is logged and the loop goes on, so the other addresses still load.
        if (members[i]->empty()) engine::Log::warning(std::string("Setting ") + kUrlSettings[i] + " is missing");
    }
    setVersionCode(engine::Application::version);
}

void QSocialManager::setVersionCode(const std::string& version) {
    versionCode_ = version;
    // The label handle may be empty; the text is stored first, so VersionCode() works without a
    // label.
    if (engine::Text* label = tmVersionCode.get()) label->setPlainText(versionCode_);
}

// The event carries only the button type, and it is sent whatever came of opening, as no result is
// read.
void QSocialManager::openAndReport(const std::string& url, eFirebaseEventSocialButtonType type) {
    engine::UrlOpener::open(url);
    Seam<ISocialButtonEvents>::get().FireSocialButtonEvent(type);
}

void QSocialManager::OnPrivacyClicked() { openAndReport(PrivacyURL, eFirebaseEventSocialButtonType::SETTINGS_PRIVACY); }
void QSocialManager::OnHelpClicked() { openAndReport(HelpURL, eFirebaseEventSocialButtonType::SETTINGS_HELP); }
void QSocialManager::OnTikTokClick() { openAndReport(TiktokURL, eFirebaseEventSocialButtonType::TICTOK); }
void QSocialManager::OnTwitterClick() { openAndReport(TwitterURL, eFirebaseEventSocialButtonType::TWITTER); }
void QSocialManager::OnInstagramClick() { openAndReport(InstagramURL, eFirebaseEventSocialButtonType::INSTAGRAM); }
void QSocialManager::OnFacebookClick() { openAndReport(FacebookURL, eFirebaseEventSocialButtonType::FACEBOOK); }
void QSocialManager::OnYoutubeClick() { openAndReport(YoutubeURL, eFirebaseEventSocialButtonType::YOUTUBE); }
void QSocialManager::OnLinkedinClick() { openAndReport(LinkedinURL, eFirebaseEventSocialButtonType::LINKEDIN); }
void QSocialManager::OnTermsClick() { openAndReport(TermsURL, eFirebaseEventSocialButtonType::TERMSOFUSE); }

void QSocialManager::OpenUrl(const std::string& url) { engine::UrlOpener::open(url); }

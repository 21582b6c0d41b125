// The invitation, the store page, the settings view's links and the version label. Every
// address goes through the device's opener, which takes web and mail addresses only.
#include <string>
#include <vector>

#include "cloud/services/ISocialButtonEvents.h"
#include "cloud/services/QShareManager.h"
#include "cloud/services/QSocialManager.h"
#include "core/QManagers.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/device/ShareSheet.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

using engine::UrlOpener;
using Social = eFirebaseEventSocialButtonType;

namespace {

// Presses the share and social managers' buttons and checks what reaches the device layer: the
// share sheet's history, the opener's list of addresses and the version label. Button events go
// through a seam; with no handler registered they land in its in-memory fallback, which the
// fixture empties before each test and fired() reads. The histories are static, so the tests
// compare sizes before and after a press instead of expecting fixed totals.
class QShareAndSocialTest : public qtest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Seam<ISocialButtonEvents>::clear();
        Seam<ISocialButtonEvents>::resetFallback();
    }
    std::vector<Social> fired() {
        // The cast holds only while the fallback is the in-memory kind. The list is returned as a
        // copy, so later presses do not change one already taken.
        return static_cast<ISocialButtonEvents::InMemory&>(Seam<ISocialButtonEvents>::fallback()).fired;
    }
    QSocialManager* makeSocial(engine::Text* label = nullptr) {
        auto* m = engine::GameObject::create("Social")->addComponent<QSocialManager>();
        // The label is set after the component is added but before the step, so that it is there
        // when the manager starts and writes the version into it.
        if (label) m->tmVersionCode = label;
        step();
        return m;
    }
};

TEST_F(QShareAndSocialTest, InviteFriendsSharesTheInvitationWithTheHomePage) {
    auto* share = engine::GameObject::create("Share")->addComponent<QShareManager>();
    step();
    EXPECT_EQ(QManagers::QSHR.get(), share);
    EXPECT_EQ(QShareManager::inst.get(), share);
    size_t before = engine::ShareSheet::history().size();
    share->InviteFriends();
    // Stops here if nothing was shared, because back() needs an entry.
    ASSERT_EQ(engine::ShareSheet::history().size(), before + 1);
    const auto& r = engine::ShareSheet::history().back();
    EXPECT_EQ(r.subject, "I highly recommend Quorvel!");
    EXPECT_EQ(r.text, "I recommend Quorvel! Enjoy playing challenging games while improving yourself");
    EXPECT_EQ(r.link, "https://example.com/quorvel");
    // The clipboard gets one string, made of the text, a space and the link, while the sheet
    // receives text and link apart.
    EXPECT_EQ(r.clipboardText,
              "I recommend Quorvel! Enjoy playing challenging games while improving yourself https://example.com/quorvel");

    // Opens the store page through the opener; this address differs from the home page used in the
    // invitation.
    share->RateUs();
    ASSERT_FALSE(UrlOpener::opened().empty());
    EXPECT_EQ(UrlOpener::opened().back(), "https://example.com/quorvel/store");
}

TEST_F(QShareAndSocialTest, EachLinkButtonOpensItsAddressThenSendsItsEvent) {
    auto* m = makeSocial();
    EXPECT_EQ(QManagers::QSOCIAL.get(), m);
    struct Case {
        // A pointer to the button's handler, so one loop can press every button in the table.
        void (QSocialManager::*click)();
        const char* url;
        Social event;
    };
    const Case cases[] = {
        {&QSocialManager::OnPrivacyClicked, "https://example.com/quorvel/privacy", Social::SETTINGS_PRIVACY},
        {&QSocialManager::OnHelpClicked, "mailto:support@example.com", Social::SETTINGS_HELP},
        {&QSocialManager::OnTikTokClick, "https://example.com/quorvel/tiktok", Social::TICTOK},
        {&QSocialManager::OnTwitterClick, "https://example.com/quorvel/twitter", Social::TWITTER},
        {&QSocialManager::OnInstagramClick, "https://example.com/quorvel/instagram", Social::INSTAGRAM},
        {&QSocialManager::OnFacebookClick, "https://example.com/quorvel/facebook", Social::FACEBOOK},
        {&QSocialManager::OnYoutubeClick, "https://example.com/quorvel/youtube", Social::YOUTUBE},
        {&QSocialManager::OnLinkedinClick, "https://example.com/quorvel/linkedin", Social::LINKEDIN},
        {&QSocialManager::OnTermsClick, "https://example.com/quorvel/terms", Social::TERMSOFUSE},
    };
    std::vector<Social> expected;
    for (const auto& c : cases) {
        size_t before = UrlOpener::opened().size();
        (m->*c.click)();
        // Exactly one address for each press.
        ASSERT_EQ(UrlOpener::opened().size(), before + 1) << c.url;
        EXPECT_EQ(UrlOpener::opened().back(), c.url);
        expected.push_back(c.event);
        // Compares the whole list so far, so a doubled, missing or misplaced event shows at the
        // press that caused it. After the third press it is SETTINGS_PRIVACY, SETTINGS_HELP,
        // TICTOK.
        EXPECT_EQ(fired(), expected) << c.url;
    }

    // An address changed to another scheme is not opened; the press is still reported.
    m->PrivacyURL = "file:///etc/passwd";
    size_t before = UrlOpener::opened().size();
    m->OnPrivacyClicked();
    EXPECT_EQ(UrlOpener::opened().size(), before);
    // The nine presses of the table and this one make ten events, although only nine addresses
    // were opened.
    EXPECT_EQ(fired().size(), expected.size() + 1);
}

TEST_F(QShareAndSocialTest, OpenUrlOpensOnlyWebAndMailAddressesAndSendsNoEvent) {
    auto* m = makeSocial();
    struct Case {
        const char* url;
        bool opens;
    };
    // The scheme is matched without regard to case, so HTTPS passes. Refused are other schemes, a
    // space in the host, a line break, a missing host, a bare host with no scheme, and the empty
    // string.
    const Case cases[] = {
        {"https://example.com/page", true},   {"http://example.com", true},      {"mailto:help@example.com", true},
        {"HTTPS://example.com/upper", true},  {"javascript:alert(1)", false},    {"file:///etc/passwd", false},
        {"ftp://example.com/file", false},    {"tel:+100200300", false},         {"market://details?id=x", false},
        {"https://exa mple.com", false},      {"https://example.com/\n", false}, {"https:///nohost", false},
        {"example.com", false},               {"", false},
    };
    for (const auto& c : cases) {
        size_t before = UrlOpener::opened().size();
        m->OpenUrl(c.url);
        // The list must grow by one for an accepted address and stay the same for a refused one.
        EXPECT_EQ(UrlOpener::opened().size(), before + (c.opens ? 1 : 0)) << c.url;
    }
    // Four addresses were opened and still no event was sent: reporting belongs to the button
    // handlers, not to OpenUrl.
    EXPECT_TRUE(fired().empty());
}

TEST_F(QShareAndSocialTest, TheVersionTextGoesIntoTheLabelWhenThereIsOne) {
    auto* labelObject = engine::GameObject::create("Version");
    auto* label = labelObject->addComponent<engine::Text>();
    auto* withLabel = makeSocial(label);
    EXPECT_EQ(withLabel->VersionCode(), engine::Application::version);
    EXPECT_EQ(label->text(), engine::Application::version);
    // The setter writes through to the label at once, with no step in between.
    withLabel->setVersionCode("2.4.1");
    EXPECT_EQ(label->text(), "2.4.1");

    auto* without = makeSocial();
    EXPECT_EQ(without->VersionCode(), engine::Application::version);
    // With no label to write to, the manager still keeps the text and gives it back.
    without->setVersionCode("3.0");
    EXPECT_EQ(without->VersionCode(), "3.0");
    // The first manager's label keeps its own text, so a change in one manager does not reach the
    // other's label.
    EXPECT_EQ(label->text(), "2.4.1");
}

} // namespace

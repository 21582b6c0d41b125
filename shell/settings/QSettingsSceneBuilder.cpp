// The settings view's list and panels, the notification list and its bell buttons.
#include "shell/settings/QSettingsSceneBuilder.h"

#include <array>
#include <string>

#include "cloud/services/QSocialManager.h"
#include "core/audio/SoundToggleController.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Toggle.h"
#include "shell/settings/NotificationPrefabController.h"
#include "shell/settings/QSettingsArt.h"
#include "shell/settings/QSettingsBuildKit.h"
#include "shell/settings/ReminderDaySelectorButtonController.h"

using namespace engine;
using namespace QSettingsBuildKit;

namespace {

// The social links of the list: a short mark on a disc in the network's colour.
struct SocialLink {
    // Joined with "Button" to name the disc's object, so "Instagram" gives "InstagramButton".
    const char* name;
    const char* mark;
    Color colour;
    // A member function pointer, not a bound call: the table holds no manager, and the instance is
    // looked up when the link is clicked.
    void (QSocialManager::*open)();
};

// The order here is the left-to-right order on the card. The spacing is derived from the array's
// size, so another entry narrows the slots instead of running past the edge.
const std::array<SocialLink, 6> kSocialLinks{{
    {"Instagram", "IG", Color::rgba8(214, 41, 118), &QSocialManager::OnInstagramClick},
    {"Youtube", "YT", Color::rgba8(230, 33, 23), &QSocialManager::OnYoutubeClick},
    {"Twitter", "X", Color::rgba8(20, 20, 24), &QSocialManager::OnTwitterClick},
    {"Facebook", "f", Color::rgba8(24, 119, 242), &QSocialManager::OnFacebookClick},
    {"TikTok", "TT", Color::rgba8(40, 40, 48), &QSocialManager::OnTikTokClick},
    {"Linkedin", "in", Color::rgba8(10, 102, 194), &QSocialManager::OnLinkedinClick},
}};

// Clicks of the button run the social manager's operation while both live.
void bindSocial(Button* b, void (QSocialManager::*open)()) {
    // A null button is skipped, so nothing is registered for it.
    if (!b) return;
    // The lambda captures just the operation and reads the current manager at click time. The list
    // can therefore be built before the manager exists, and a click without one does nothing.
    b->onClick.add(b, [open] {
        if (QSocialManager* s = QSocialManager::inst.get()) (s->*open)();
    });
}

// The disc with the user's initial; its label joins the initial labels.
void initialDisc(QUIManager& m, GameObject* parent, float x) {
    // Anchored to the middle of the parent's left edge with its pivot on its own left side, so x
    // is the gap between the card's edge and the disc.
    Image* disc = UI::image(parent, "Initial", P::primary, SpriteFactory::circle(160), {SL::initialSize, SL::initialSize});
    engine::UI::place(disc->rectTransform(), {0, 0.5f}, {0, 0.5f}, {x, 0}, {SL::initialSize, SL::initialSize}, {0, 0.5f});
    // Clicks have to pass through to the card below: on the member card the whole surface is the
    // button.
    disc->raycastTarget = false;
    // "Q" stands on the disc until another letter is written to the label.
    Text* t = label(disc->gameObject(), "Letter", "Q", SL::initialTextSize, P::white, TextAnchor::MiddleCenter,
                    {SL::initialSize, SL::initialSize});
    t->setBold(true);
    // The letter is meant to come from a user's name, so markup characters must show as plain
    // text.
    t->setSupportRichText(false);
    // Both account cards call this, so one build of the list adds two labels, the guest card's
    // first. Code that changes the initial has to write to both.
    m.settingsOptionsNameInitialText.emplace_back(t);
}

// The account cards of the list's panel groups: a guest's (with its sign-up button) and a
// member's (the initial, opening account settings).
void accountCards(QUIManager& m, GameObject* list) {
    // The guest and member cards are both built, one after the other, and both start inactive.
    // Which one is seen depends on the panel groups they join below, not on a choice made here.
    Image* guest = card(list, "AnonymousAccount", {SL::width, SL::guestCardHeight});
    initialDisc(m, guest->gameObject(), 40);
    Text* heading = label(guest->gameObject(), "Heading", "Guest account", 44, P::ink);
    atTopLeft(heading->rectTransform(), 200, 40, {760, 64});
    heading->setBold(true);
    Text* body = fittedLabel(guest->gameObject(), "Body", "Sign up to keep your progress safe on every device.", 32, 24,
                             P::muted, TextAnchor::UpperLeft, {760, 90});
    atTopLeft(body->rectTransform(), 200, 110, {760, 90});
    body->setWrap(true);
    Button* signUp = button(guest->gameObject(), "SignUpButton", "Sign up or log in", {720, 96}, P::primary, P::white, 36);
    atBottom(signUp->rectTransform(), 34, {720, 96}, 100);
    // The same handler serves this button, the member card and the "Account settings" entry, so
    // telling a guest from a member is left to the manager.
    bind(signUp, &m, [](QUIManager& ui) { ui.accountSettingsButtonClicked(); });
    m.signUpButton = signUp;
    guest->gameObject()->setActive(false);
    m.anonymousPanelParents.emplace_back(guest->gameObject());

    Image* member = card(list, "MemberAccount", {SL::width, SL::profileCardHeight});
    initialDisc(m, member->gameObject(), 40);
    // The button component goes on the card's own object, which makes the whole card pressable,
    // with the card image as the graphic that reacts to the press.
    auto* open = member->gameObject()->addComponent<Button>();
    open->targetGraphic = Ref<Graphic>(member);
    Text* mh = label(member->gameObject(), "Heading", "Your account", 44, P::ink);
    atTopLeft(mh->rectTransform(), 200, 46, {700, 64});
    mh->setBold(true);
    Text* mb = fittedLabel(member->gameObject(), "Body", "Name, e-mail, password and account", 32, 24, P::muted,
                           TextAnchor::UpperLeft, {700, 90});
    atTopLeft(mb->rectTransform(), 200, 116, {700, 90});
    Image* chevron = UI::image(member->gameObject(), "Chevron", P::faint, SpriteFactory::icon("chevron", 96), {48, 48});
    engine::UI::place(chevron->rectTransform(), {1, 0.5f}, {1, 0.5f}, {-32, 0}, {48, 48}, {1, 0.5f});
    // Decoration over the card's button: it must not take the click from it.
    chevron->raycastTarget = false;
    bind(open, &m, [](QUIManager& ui) { ui.accountSettingsButtonClicked(); });
    member->gameObject()->setActive(false);
    // The group holds the object itself, so activating it shows the card together with its disc,
    // texts and chevron.
    m.memberPanelParents.emplace_back(member->gameObject());
}

// The sound switch row: a caption, the ON/OFF text and the switch (the audio manager's).
void soundRow(QUIManager& m, Image* rowCard, int i) {
    // Built with the same helper as the pressable entries so that it lines up with them, although
    // the switch is the real control here.
    Button* row = entryRow(rowCard, i, "SoundRow", "play", "Sound", P::success, false);
    // Turns off the row's own button, so a tap beside the switch does nothing.
    row->setInteractable(false);
    GameObject* r = row->gameObject();
    Image* bg = UI::panel(r, "SoundToggle", P::faint, SL::switchSize.y / 2, SL::switchSize);
    engine::UI::place(bg->rectTransform(), {1, 0.5f}, {1, 0.5f}, {-32, 0}, SL::switchSize, {1, 0.5f});
    Image* handle = UI::image(bg->gameObject(), "Handle", P::white, SpriteFactory::circle(96),
                              {SL::switchHandleSize, SL::switchHandleSize});
    // The handle starts at the positive offset, which is the "on" side. The "off" position given
    // to the controller further down is the same distance to the left.
    handle->rectTransform()->setAnchoredPosition({SL::switchHandleX, 0});
    handle->raycastTarget = false;
    auto* toggle = bg->gameObject()->addComponent<Toggle>();
    toggle->targetGraphic = Ref<Graphic>(bg);
    // Sets the starting state without raising onValueChanged. No listener runs to draw that state,
    // so the text, the colours and the handle position are set by hand to match "on".
    toggle->setIsOnWithoutNotify(true);
    Text* onOff = label(r, "OnOff", "ON", 32, P::primary, TextAnchor::MiddleRight, {120, 70});
    // The switch takes up its own width plus 32 from the right edge, and the text ends 20 before
    // it. With a switch 140 wide the text's right edge would be at -192.
    engine::UI::place(onOff->rectTransform(), {1, 0.5f}, {1, 0.5f}, {-32 - SL::switchSize.x - 20, 0}, {120, 70}, {1, 0.5f});
    onOff->setBold(true);
    // The controller sits on the switch object and is handed the parts it changes. They are set
    // before the listener is added, so the first change finds them in place.
    auto* sound = bg->gameObject()->addComponent<SoundToggleController>();
    sound->onOffText = onOff;
    sound->textOnColor = P::primary;
    sound->textOffColor = P::faint;
    sound->toogleBgImage = bg;
    sound->toggleHandleImage = handle;
    sound->toggleHandleOnPositionX = SL::switchHandleX;
    // Mirrors the "on" position around the middle of the switch, so both ends keep the same
    // margin.
    sound->toogleHandleOffPositionX = -SL::switchHandleX;
    sound->toggleBgActiveColor = P::primary;
    sound->toggleBgPassiveColor = P::faint;
    sound->toggleHandleActiveColor = P::white;
    sound->toggleHandlePassiveColor = P::white;
    // The background was created in the "off" colour. It is repainted here to agree with the
    // toggle, which starts on.
    bg->setColor(P::primary);
    Ref<SoundToggleController> s(sound);
    // The controller is passed as the listener's owner and is reached through a Ref instead of a
    // raw pointer held by the lambda.
    toggle->onValueChanged.add(sound, [s](bool on) {
        s.with([on](SoundToggleController& c) {
            // One change makes two calls with the same value, first for the switch and then for
            // its caption. Leaving one out would let the two disagree.
            c.handleToggle(on);
            c.handleOnOffText(on);
        });
    });
    m.settingsSoundToggleController = sound;
}

// The social links, the legal links and help, in one card.
void socialCard(GameObject* list) {
    Image* c = card(list, "SocialLinks", {SL::width, SL::socialCardHeight});
    Text* caption = label(c->gameObject(), "Caption", "Follow us", 34, P::muted, TextAnchor::MiddleLeft, {600, 56});
    atTopLeft(caption->rectTransform(), 40, 18, {600, 56});
    // The card's width less a margin of 40 on both sides, shared equally. A width of 1000 would
    // give 920 / 6, about 153 for a slot.
    const float step = (SL::width - 80) / static_cast<float>(kSocialLinks.size());
    for (size_t i = 0; i < kSocialLinks.size(); ++i) {
        const SocialLink& s = kSocialLinks[i];
        Image* disc = UI::image(c->gameObject(), std::string(s.name) + "Button", s.colour, SpriteFactory::circle(128),
                                {SL::socialButtonSize, SL::socialButtonSize});
        // The margin, then i slots, then half of what the disc leaves free in its slot, which
        // centres it there. With slots of 153.3 and discs of 100, the first two start at about
        // 66.7 and 220.
        atTopLeft(disc->rectTransform(), 40 + step * static_cast<float>(i) + (step - SL::socialButtonSize) / 2, 84,
                  {SL::socialButtonSize, SL::socialButtonSize});
        auto* b = disc->gameObject()->addComponent<Button>();
        // The disc must stay a raycast target, unlike the decorative images of the cards, because
        // it is the surface that gets pressed.
        b->targetGraphic = Ref<Graphic>(disc);
        Text* mark = label(disc->gameObject(), "Mark", s.mark, 40, P::white, TextAnchor::MiddleCenter,
                           {SL::socialButtonSize, SL::socialButtonSize});
        mark->setBold(true);
        bindSocial(b, s.open);
    }
}

// A row of small text links (privacy, terms, help) below the social card.
void legalLinks(GameObject* list) {
    RectTransform* row = UI::object(list, "LegalLinks", {SL::width, 90});
    struct Link {
        const char* name;
        const char* caption;
        void (QSocialManager::*open)();
    };
    // Like the social table but without a mark or colour. The clicks go through the same
    // bindSocial, so these links also do nothing while there is no manager.
    const std::array<Link, 3> links{{{"PrivacyButton", "Privacy policy", &QSocialManager::OnPrivacyClicked},
                                     {"TermsButton", "Terms of use", &QSocialManager::OnTermsClick},
                                     {"HelpButton", "Help", &QSocialManager::OnHelpClicked}}};
    // The 3 has to match the number of links above: the array's size does not feed into this
    // width.
    const float w = SL::width / 3;
    for (size_t i = 0; i < links.size(); ++i) {
        // The background has zero alpha, so the caption is what shows, while the button keeps a
        // full 80-high rectangle to press.
        Button* b = button(row->gameObject(), links[i].name, links[i].caption, {w - 20, 80}, Color{1, 1, 1, 0}, P::primary, 32);
        // Ten units stay free on both sides of a button. With a width of 1020 a third is 340, and
        // the 320-wide buttons start at 10, 350 and 690.
        atTopLeft(b->rectTransform(), w * static_cast<float>(i) + 10, 5, {w - 20, 80});
        bindSocial(b, links[i].open);
    }
}

// An account-settings row: a caption, the value below it and a change button.
Button* accountRow(GameObject* cardObject, int i, const std::string& name, const std::string& caption, Ref<Text>* value,
                   const std::string& valueText) {
    RectTransform* row = UI::object(cardObject, name, {SL::width, SL::accountRowHeight});
    // Rows are stacked by index from the card's top edge, so the card must be at least as tall as
    // its rows together. The caller makes it exactly three row heights for indices 0 to 2.
    atTopLeft(row, 0, SL::accountRowHeight * static_cast<float>(i), {SL::width, SL::accountRowHeight});
    // The separator lies on a row's top edge, so the first row goes without one: the card's own
    // edge is there.
    if (i > 0) {
        Image* line = UI::image(row->gameObject(), "Line", P::line);
        // Stretched between the row's left and right anchors and shortened by 64, which leaves 32
        // free at both ends whatever the row's width.
        engine::UI::place(line->rectTransform(), {0, 1}, {1, 1}, {0, 0}, {-64, 2}, {0.5f, 1});
        line->raycastTarget = false;
    }
    Text* c = label(row->gameObject(), "Caption", caption, 30, P::muted, TextAnchor::MiddleLeft, {680, 50});
    atTopLeft(c->rectTransform(), 40, 30, {680, 50});
    Text* v = fittedLabel(row->gameObject(), "Value", valueText, 40, 24, P::ink, TextAnchor::MiddleLeft, {700, 64});
    atTopLeft(v->rectTransform(), 40, 82, {700, 64});
    // The value can be a name or an address typed by a user, so it is shown literally and not read
    // as markup.
    v->setSupportRichText(false);
    v->setBold(true);
    // The out parameter is optional: a row whose text stays fixed passes null and no reference is
    // handed out.
    if (value) *value = v;
    Button* b = button(row->gameObject(), name + "Button", "Change", SL::changeButtonSize, P::primarySoft, P::primary, 34);
    engine::UI::place(b->rectTransform(), {1, 0.5f}, {1, 0.5f}, {-32, 0}, SL::changeButtonSize, {1, 0.5f});
    // Returned without a click handler; the caller hands the button to the manager.
    return b;
}

// A change panel's submit button and message line below its inputs.
Button* submitWithMessage(GameObject* page, const std::string& name, float top, Ref<Image>& box, Ref<Text>& text) {
    // The change panels differ in how many inputs they have, so the caller works out top and this
    // function places the rest relative to it.
    Button* submit = button(page, name, "Save", SL::wideButtonSize, P::primary, P::white, 46);
    atTop(submit->rectTransform(), top, SL::wideButtonSize);
    // Starts 40 below the button's lower edge. The box and the text are handed back through the
    // two references, which belong to the panel's fields in the manager.
    messageLine(page, name + "Message", top + SL::wideButtonSize.y + 40, box, text);
    return submit;
}

} // namespace

void QSettingsSceneBuilder::buildList(QUIManager& m, GameObject* list) {
    // With no list nothing is built and the manager's fields stay as they were.
    if (!list) return;
    // The list's direct children get no positions in this function, so the calls stand in reading
    // order, from the account cards at the top to the version at the bottom.
    accountCards(m, list);

    sectionTitle(list, "AccountTitle", "Account");
    // The last argument is the number of rows the card is made for. It has to agree with the
    // entryRow calls that follow, whose indices start at 0.
    Image* account = rowCard(list, "AccountCard", 1);
    m.accountSettingsButton = entryRow(account, 0, "AccountSettingsButton", "lock", "Account settings", P::primary);
    // The button is stored first and then bound through the field, so the binding has to come
    // after the assignment. The other entries follow the same pattern.
    bind(m.accountSettingsButton.get(), &m, [](QUIManager& ui) { ui.accountSettingsButtonClicked(); });

    sectionTitle(list, "TrainingTitle", "Training");
    Image* training = rowCard(list, "TrainingCard", 3);
    m.trainingSettingsButton = entryRow(training, 0, "TrainingSettingsButton", "gear", "Training settings", P::secondary);
    bind(m.trainingSettingsButton.get(), &m, [](QUIManager& ui) { ui.trainingSettingsButtonClicked(); });
    m.reminderSettingsButton = entryRow(training, 1, "ReminderSettingsButton", "bell", "Reminders", P::warning);
    bind(m.reminderSettingsButton.get(), &m, [](QUIManager& ui) { ui.reminderSettingsButtonClicked(); });
    // Takes the third place, index 2, in a card made for three rows. Removing or moving it means
    // changing the count or the other indices too.
    soundRow(m, training, 2);

    sectionTitle(list, "AboutTitle", "Quorvel");
    // Made for four rows, filled with indices 0 to 3 below.
    Image* about = rowCard(list, "AboutCard", 4);
    m.scienceOfQuorvelButton = entryRow(about, 0, "ScienceOfQuorvelButton", "star", "The science of Quorvel", P::primary);
    bind(m.scienceOfQuorvelButton.get(), &m, [](QUIManager& ui) { ui.scienceOfQuorvelButtonClicked(); });
    m.aboutUsButton = entryRow(about, 1, "AboutUsButton", "home", "About us", P::success);
    bind(m.aboutUsButton.get(), &m, [](QUIManager& ui) { ui.aboutUsButtonClicked(); });
    m.inviteFriendsButton = entryRow(about, 2, "InviteFriendsButton", "plus", "Invite friends", P::secondary);
    bind(m.inviteFriendsButton.get(), &m, [](QUIManager& ui) { ui.inviteFriendsButtonClicked(); });
    m.rateUsButton = entryRow(about, 3, "RateUsButton", "heart", "Rate us", P::danger);
    bind(m.rateUsButton.get(), &m, [](QUIManager& ui) { ui.rateUsClickedButtonClicked(); });

    socialCard(list);
    legalLinks(list);

    Button* signOut = button(list, "SignOutButton", "Sign out", SL::signOutSize, P::card, P::danger, 42);
    bind(signOut, &m, [](QUIManager& ui) { ui.signOutButtonClicked(); });
    m.signOutButton = signOut;

    Text* version = label(list, "VersionText", "", 30, P::faint, TextAnchor::MiddleCenter, {SL::width, SL::versionHeight});
    // The version is shown as plain text, whatever characters it contains.
    version->setSupportRichText(false);
    m.settingsVersionText = version;  // given to the social manager when the shell starts
}

void QSettingsSceneBuilder::buildPanels(QUIManager& m, GameObject* settingsView) {
    // Without a view no panel is created and none is registered.
    if (!settingsView) return;
    // This panel is built elsewhere and must exist by now to join the group; if it does not, it is
    // left out silently. With it, this function registers nine panels: this one, five for the
    // account, the reminders and two with information.
    if (GameObject* training = m.trainingSettingsPanel.get()) m.settingsPanelParents.emplace_back(training);
    // The panels become children of the same view in this order, and later siblings are drawn over
    // earlier ones.
    buildAccountPanels(m, settingsView);
    buildReminderPanel(m, settingsView);
    // This helper gets no manager. It returns the panel and its back button through references to
    // the manager's fields, which is why the registration is done by this function.
    buildInfoPanel(settingsView, "ScienceOfQuorvelPanel", "The science of Quorvel", kScienceParagraphs, m.scienceOfQuorvelPanel,
                   m.scienceOfQuorvelGoBackButton);
    buildInfoPanel(settingsView, "AboutUsPanel", "About us", kAboutParagraphs, m.aboutUsPanel, m.aboutUsGoBackButton);
    // Has to follow the two builds above, since they fill these fields; earlier there would be no
    // new panel to register.
    m.settingsPanelParents.emplace_back(m.scienceOfQuorvelPanel.get());
    m.settingsPanelParents.emplace_back(m.aboutUsPanel.get());
}

void QSettingsSceneBuilder::buildAccountPanels(QUIManager& m, GameObject* settingsView) {
    GameObject* account = subPage(settingsView, "AccountSettingsPanel", "Account settings", "Your name, e-mail and password",
                                  &m.accountSettingsGoBackButton);
    m.accountSettingsPanel = account;
    // The height is three rows because three accountRow calls follow. The delete button's position
    // below uses the same product, so a fourth row means changing all of them.
    Image* rows = card(account, "AccountRows", {SL::width, SL::accountRowHeight * 3});
    atTop(rows->rectTransform(), SL::pageContentTop, {SL::width, SL::accountRowHeight * 3});
    // The value starts empty, and its label is kept in the manager so that the name can be written
    // later. The e-mail row works the same way.
    m.changeNameButton = accountRow(rows->gameObject(), 0, "ChangeName", "Name", &m.accountSettingsChangeNameText, "");
    m.changeEmailButton = accountRow(rows->gameObject(), 1, "ChangeEmail", "E-mail", &m.accountSettingsChangeEmailText, "");
    // The eight bullets are fixed text and tell nothing about the real password or its length. As
    // they do not change, null is passed and no label is kept.
    m.changePasswordButton = accountRow(rows->gameObject(), 2, "ChangePassword", "Password", nullptr, "\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022");
    Button* del = button(account, "DeleteAccountButton", "Delete account", SL::wideButtonSize, P::card, P::danger, 42);
    // Starts 50 below the lower edge of the rows card.
    atTop(del->rectTransform(), SL::pageContentTop + SL::accountRowHeight * 3 + 50, SL::wideButtonSize);
    m.deleteAccountButton = del;

    // Change name.
    GameObject* name = subPage(settingsView, "ChangeNamePanel", "Change name", "The name shown in the app",
                               &m.changeNameGoBackButton);
    m.changeNamePanel = name;
    InputField* nameInput = input(name, "ChangeNameInput", "", SL::pageContentTop, ContentType::Name);
    m.changeNamePanelChangeNameInputText = nameInput;
    // The input is created with an empty placeholder, and the placeholder's text is kept
    // separately so that it can be filled without searching the input's children.
    m.changeNamePanelChangeNamePlaceholderText = placeholderOf(nameInput);
    // One input takes one spacing, and 20 more separate it from the button. The e-mail panel has
    // two inputs and so uses two spacings plus the same 20.
    m.changeNameSubmitButton = submitWithMessage(name, "ChangeNameSubmitButton", SL::pageContentTop + SL::inputSpacing + 20,
                                                 m.changeNameDialogContainer, m.changeNameDialogText);

    // Change e-mail.
    GameObject* mail = subPage(settingsView, "ChangeEmailPanel", "Change e-mail", "Confirm with your password",
                               &m.changeEmailGoBackButton);
    m.changeEmailPanel = mail;
    // The password comes first and the new address second, one spacing lower.
    m.changeMailPanelCurrentPasswordInputText =
        input(mail, "ChangeEmailPasswordInput", "Current password", SL::pageContentTop, ContentType::Password);
    InputField* mailInput = input(mail, "ChangeEmailInput", "", SL::pageContentTop + SL::inputSpacing, ContentType::EmailAddress);
    m.changeMailPanelChangeEmailInputText = mailInput;
    m.changeMailPanelChangeEmailPlaceholderText = placeholderOf(mailInput);
    m.changeEmailSubmitButton = submitWithMessage(mail, "ChangeEmailSubmitButton", SL::pageContentTop + 2 * SL::inputSpacing + 20,
                                                  m.changeMailDialogContainer, m.changeMailDialogText);

    // Change password.
    GameObject* pass = subPage(settingsView, "ChangePasswordPanel", "Change password", "Confirm with your current password",
                               &m.changePasswordGoBackButton);
    m.changePasswordPanel = pass;
    // The number at the end of these three fields follows the order on screen: 0 is the current
    // password, 1 the new one and 2 its repetition. Comparing the new passwords therefore means
    // comparing 1 with 2.
    m.changePasswordPanelChangePasswordInputText0 =
        input(pass, "CurrentPasswordInput", "Current password", SL::pageContentTop, ContentType::Password);
    m.changePasswordPanelChangePasswordInputText1 =
        input(pass, "NewPasswordInput", "New password", SL::pageContentTop + SL::inputSpacing, ContentType::Password);
    m.changePasswordPanelChangePasswordInputText2 =
        input(pass, "RepeatPasswordInput", "New password again", SL::pageContentTop + 2 * SL::inputSpacing, ContentType::Password);
    // The gap after the three inputs is 70 here, not 20 as on the other change panels, to make
    // room for the mismatch warning between the last input and the button.
    const float passTop = SL::pageContentTop + 3 * SL::inputSpacing + 70;
    m.changePasswordSubmitButton =
        submitWithMessage(pass, "ChangePasswordSubmitButton", passTop, m.changePasswordDialogContainer, m.changePasswordDialogText);
    Text* warning = label(pass, "PasswordsDoNotMatch", kPasswordsDoNotMatch, 34, P::danger, TextAnchor::MiddleCenter, {980, 60});
    // The line begins 5 above the end of the third spacing and is 60 high, so it ends 55 below
    // that point and leaves 15 before the button.
    atTop(warning->rectTransform(), SL::pageContentTop + 3 * SL::inputSpacing - 5, {980, 60});
    // Hidden at the start, so an untouched form shows no warning. It is separate from the message
    // line below the button.
    warning->gameObject()->setActive(false);
    m.changePasswordPanelPasswordDoesntMatchWarningText = warning;

    // Deletion: a question over the account settings.
    GameObject* deleteRoot = nullptr;
    // Two objects come back: the returned image is the box that receives the texts and buttons,
    // and deleteRoot is the outer object that is shown or hidden. The root is used without a null
    // check below, so the helper has to fill it.
    Image* d = dialog(settingsView, "DeleteAccountPanel", SL::deleteDialogHeight, &deleteRoot);
    Text* dt = label(d->gameObject(), "Title", "Delete your account?", 52, P::ink, TextAnchor::MiddleCenter, {860, 90});
    atTop(dt->rectTransform(), 50, {860, 90});
    dt->setBold(true);
    Text* db = fittedLabel(d->gameObject(), "Body",
                           "Your account, your progress, your statistics and your badges are removed for good. This cannot be undone.",
                           34, 26, P::muted, TextAnchor::UpperCenter, {820, 180});
    atTop(db->rectTransform(), 160, {820, 180});
    db->setWrap(true);
    // The body text ends at 160 + 180 = 340, so the message starts 10 below it.
    messageLine(d->gameObject(), "DeleteAccountMessage", 350, m.deleteAccountDialogContainer, m.deleteAccountDialogText);
    // The message box is made for a full page. Inside the dialog its width is set to 840 and its
    // usual height is kept; the check covers a helper that filled in no box.
    if (RectTransform* box = m.deleteAccountDialogContainer ? m.deleteAccountDialogContainer->rectTransform() : nullptr)
        box->setSizeDelta({840, SL::messageSize.y});
    Button* confirm = button(d->gameObject(), "DeleteAccountDeleteButton", "Delete", L::dialogButtonSize, P::danger, P::white, 42);
    // Stands above the "Keep my account" button: the bottom margin of 40, that button's height and
    // the spacing. A height of 100 and a spacing of 20 would give 160.
    atBottom(confirm->rectTransform(), 40 + L::dialogButtonSize.y + L::dialogButtonSpacing, L::dialogButtonSize);
    Button* keep = button(d->gameObject(), "DeleteAccountGoBackButton", "Keep my account", L::dialogButtonSize, P::button, P::ink, 42);
    atBottom(keep->rectTransform(), 40, L::dialogButtonSize);
    // The dialog stays hidden until it is asked for. The root is switched off, not just the box,
    // so whatever else belongs to the dialog goes with it.
    deleteRoot->setActive(false);
    m.deleteAccountPanel = deleteRoot;
    m.deleteAccountDeleteButton = confirm;
    m.deleteAccountGoBackButton = keep;

    // The dialog's root is registered with the four pages, so code that goes through the group to
    // close panels reaches an open deletion question as well.
    for (GameObject* p : {account, name, mail, pass, deleteRoot}) m.settingsPanelParents.emplace_back(p);
}

void QSettingsSceneBuilder::buildReminderPanel(QUIManager& m, GameObject* settingsView) {
    GameObject* panel = subPage(settingsView, "ReminderPanel", "Reminders", "Pick a time and the days to be reminded",
                                &m.reminderGoBackButton);
    m.reminderPanel = panel;

    Image* time = card(panel, "ReminderTime", {SL::width, SL::timeCardHeight});
    atTop(time->rectTransform(), SL::timeCardTop, {SL::width, SL::timeCardHeight});
    // Builds one half of the time and hands its label back through the reference. The lambda
    // captures the local card by reference, which is fine because it is used just within this
    // function.
    auto timeButton = [&](const std::string& name, float x, Ref<Text>& text) {
        // The button's own caption is left empty because the digits need the larger time size;
        // they get a separate label of the same size as the button.
        Button* b = button(time->gameObject(), name, "", SL::timeButtonSize, P::primarySoft, P::primary, 40);
        // x is measured from the card's middle, so the hour and the minutes stand at equal
        // distances on either side. The lift of 20 leaves room for the hint at the bottom.
        b->rectTransform()->setAnchoredPosition({x, 20});
        Text* t = label(b->gameObject(), "Value", "00", SL::timeTextSize, P::primary, TextAnchor::MiddleCenter, SL::timeButtonSize);
        t->setBold(true);
        text = t;
        return b;
    };
    m.reminderHourButton = timeButton("ReminderHourButton", -SL::timeButtonX, m.reminderHourText);
    m.reminderMinuteButton = timeButton("ReminderMinuteButton", SL::timeButtonX, m.reminderMinuteText);
    Text* colon = label(time->gameObject(), "Colon", ":", SL::timeTextSize, P::primary, TextAnchor::MiddleCenter, {80, 200});
    // Raised 10 more than the two buttons it stands between.
    colon->rectTransform()->setAnchoredPosition({0, 30});
    colon->setBold(true);
    Text* hint = label(time->gameObject(), "Hint", "Tap the hour or the minutes to change them", 28, P::muted,
                       TextAnchor::MiddleCenter, {SL::width, 50});
    atBottom(hint->rectTransform(), 16, {SL::width, 50});

    Text* days = label(panel, "DaysCaption", "Remind me on", 38, P::ink, TextAnchor::MiddleLeft, {980, 64});
    atTopLeft(days->rectTransform(), L::sideMargin, SL::daysCaptionTop, {980, 64});
    days->setBold(true);
    // Seven rings have six gaps between them. Rings of 120 with gaps of 20 would make 840 + 120 =
    // 960.
    const float rowWidth = 7 * SL::dayButtonSize + 6 * SL::dayButtonSpacing;
    for (int i = 0; i < 7; ++i) {
        Image* ring = UI::image(panel, std::string("ReminderDay") + kDayLabels[i], P::faint, SpriteFactory::ring(160, 10),
                                {SL::dayButtonSize, SL::dayButtonSize});
        // The row is centred in a page width of 1080. With a row of 960 the first ring starts at
        // 60, and with steps of 140 the second starts at 200.
        atTopLeft(ring->rectTransform(), (1080 - rowWidth) / 2 + static_cast<float>(i) * (SL::dayButtonSize + SL::dayButtonSpacing),
                  SL::daysTop, {SL::dayButtonSize, SL::dayButtonSize});
        auto* b = ring->gameObject()->addComponent<Button>();
        b->targetGraphic = Ref<Graphic>(ring);
        // The day's controller holds the normal and selected colours. The button's own tint is
        // switched off so that it does not change the ring's colour as well.
        b->transition = Transition::None;
        Text* t = label(ring->gameObject(), "Text", kDayLabels[i], 34, P::faint, TextAnchor::MiddleCenter,
                        {SL::dayButtonSize, SL::dayButtonSize});
        t->setBold(true);
        auto* day = ring->gameObject()->addComponent<ReminderDaySelectorButtonController>();
        day->button = b;
        day->buttonText = t;
        day->normalColor = P::faint;
        day->selectedColor = P::primary;
        // The index follows kDayLabels, so 0 is Sunday and 6 is Saturday. Reordering the labels
        // would change which day a stored index means.
        day->buttonIndex = i;
        // Called after the fields are set, because it works from the button, the label, the
        // colours and the index given above.
        day->controlButtonUI();
        // Added in index order, so in an array that was empty before, a day's position equals its
        // buttonIndex.
        m.reminderDaySelectorArray.emplace_back(day);
    }

    m.reminderSaveButton = bottomButton(panel, "ReminderSaveButton", "Save");
    m.reminderConfirmationImage = confirmationImage(panel, "ReminderConfirmation", QSettingsArt::confirmation());
    m.settingsPanelParents.emplace_back(panel);
}

void QSettingsSceneBuilder::buildInfoPanel(GameObject* settingsView, const std::string& name, const std::string& title,
                                           const char* const (&paragraphs)[3], Ref<GameObject>& panel, Ref<Button>& back) {
    // The subtitle is passed empty, and the back button is returned through the caller's
    // reference.
    GameObject* p = subPage(settingsView, name, title, "", &back);
    panel = p;
    // The fixed height fits three paragraphs: they start at 50, 360 and 670, and the last one ends
    // at 950, leaving the same 50 below as above.
    Image* c = card(p, "Text", {SL::width, 1000});
    atTop(c->rectTransform(), 290, {SL::width, 1000});
    float top = 50;
    // The parameter's type accepts arrays of exactly three paragraphs, so a list of another length
    // fails to compile instead of being read past its end.
    for (int i = 0; i < 3; ++i) {
        // The box does not grow with the text. The font may shrink from 36 to 26 to fit, so a much
        // longer paragraph needs a taller box and card.
        Text* t = fittedLabel(c->gameObject(), "Paragraph" + std::to_string(i), paragraphs[i], 36, 26, P::ink, TextAnchor::UpperLeft,
                              {900, 280});
        atTopLeft(t->rectTransform(), 50, top, {900, 280});
        t->setWrap(true);
        // A paragraph's height of 280 plus a gap of 30.
        top += 310;
    }
}

void QSettingsSceneBuilder::buildNotificationPanel(QUIManager& m, GameObject* root, GameObject* templates) {
    // Must be set before buildNotificationBell runs, because the bells take their first sprite
    // from here.
    m.notificationOpenButtonSprites = QSettingsArt::bellSprites();
    // The parent is the root and not the settings view, and the panel does not join
    // settingsPanelParents, so closing that group leaves it alone.
    GameObject* panel = subPage(root, "NotificationPanel", "Notifications", "Messages from Quorvel", &m.notificationGoBackButton);
    m.notificationPanel = panel;
    Button* clear = button(panel, "NotificationClearAllButton", "Clear all", SL::clearAllSize, P::button, P::ink, 34);
    // Hangs from the top-right corner at the height given by backButtonTop, so it shares the
    // header line with the back button on the page.
    engine::UI::place(clear->rectTransform(), {1, 1}, {1, 1}, {-40, -L::backButtonTop}, SL::clearAllSize, {1, 1});
    m.notificationClearAllButton = clear;
    bind(m.notificationGoBackButton.get(), &m, [](QUIManager& ui) { ui.OnNotificationGoBackButtonClicked(); });
    bind(clear, &m, [](QUIManager& ui) { ui.OnNotificationClearAllButtonClicked(); });

    RectTransform* content = nullptr;
    verticalList(panel, "NotificationList", SL::notificationListTop, 24, &content);
    // Rows made from the template belong under this content object, not directly under the panel.
    m.notificationPrefabParent = content;
    Text* empty = label(panel, "NotificationEmpty", "No messages yet", 38, P::faint, TextAnchor::MiddleCenter, {980, 80});
    atTop(empty->rectTransform(), SL::notificationListTop + 120, {980, 80});
    // A child of the panel and not of the list's content, so it is not counted or removed along
    // with the rows.
    m.notificationEmptyText = empty->gameObject();

    // The row template: a bell disc, the title and the text; the whole row is its button.
    Image* row = card(templates, "NotificationRow", {SL::width, SL::notificationRowHeight});
    auto* b = row->gameObject()->addComponent<Button>();
    b->targetGraphic = Ref<Graphic>(row);
    Image* bell = UI::image(row->gameObject(), "Bell", P::primary, SpriteFactory::icon("bell", 128),
                            {SL::notificationBellSize, SL::notificationBellSize});
    atTopLeft(bell->rectTransform(), 36, 40, {SL::notificationBellSize, SL::notificationBellSize});
    // The bell lies on top of the row's button and must let the click through.
    bell->raycastTarget = false;
    Text* title = fittedLabel(row->gameObject(), "Title", "", 40, 28, P::ink, TextAnchor::MiddleLeft, {800, 64});
    atTopLeft(title->rectTransform(), 170, 34, {800, 64});
    title->setBold(true);
    // Titles and bodies carry message text from outside the layout, so both are shown literally.
    title->setSupportRichText(false);
    Text* body = fittedLabel(row->gameObject(), "Body", "", 32, 22, P::muted, TextAnchor::UpperLeft, {800, 130});
    atTopLeft(body->rectTransform(), 170, 104, {800, 130});
    body->setWrap(true);
    body->setSupportRichText(false);
    auto* c = row->gameObject()->addComponent<NotificationPrefabController>();
    c->button = b;
    c->notificationTitle = title;
    c->notificationBody = body;
    c->notificationBellIcon = bell;
    // The order matters, since the controller receives the colours by position. The first is the
    // one the bell is created with.
    c->bellIconColors = {P::primary, P::faint};
    // The template is kept as its controller, so a copy made from it gives direct access to the
    // title, the body and the bell.
    m.notificationPrefabInstance = c;
    // Starts closed; the row template is outside this panel and is not affected.
    panel->setActive(false);
}

void QSettingsSceneBuilder::buildNotificationBell(QUIManager& m, GameObject* view, const std::string& name) {
    // A missing view gets no bell, and the two lists below stay the same length.
    if (!view) return;
    Image* disc = UI::image(view, name, P::card, SpriteFactory::circle(160), {SL::bellButtonSize, SL::bellButtonSize});
    // Anchored and pivoted at the top-right corner, so the offsets are negative: in by the side
    // margin, and down to 5 above the header's top.
    engine::UI::place(disc->rectTransform(), {1, 1}, {1, 1}, {-L::sideMargin, -(L::headerTop - 5)},
                      {SL::bellButtonSize, SL::bellButtonSize}, {1, 1});
    // Drawn first: the view's panels cover it.
    disc->rectTransform()->setAsFirstSibling();
    auto* b = disc->gameObject()->addComponent<Button>();
    b->targetGraphic = Ref<Graphic>(disc);
    // White leaves the sprite's own colours untinted. Index 0 must already be filled, so the
    // notification panel has to be built before the first bell.
    Image* bell = UI::image(disc->gameObject(), "Bell", Color::white(), m.notificationOpenButtonSprites[0], {84, 84});
    bell->raycastTarget = false;
    bind(b, &m, [](QUIManager& ui) { ui.OnNotificationOpenButtonClicked(); });
    // The button and its image are added together, so the same index in both lists means the same
    // bell. Adding to one list alone would break that pairing.
    m.notificationOpenButtons.emplace_back(b);
    m.notificationOpenButtonImages.emplace_back(bell);
}

/*
 * Creates the account screen in code and connects it to a QAuthManager. Small helpers place each
 * widget by its distance from the parent's top edge, and build() stores the ones the manager works
 * with in its fields. Two canvases result: one holds the panel with its registration, login and
 * reset forms, the other a busy overlay. The buttons are bound last, because the binding reads
 * them back from the manager's fields. A click then starts an operation on the manager, which
 * reports through the message boxes made here.
 */
#include "cloud/auth/QAuthPanelBuilder.h"

#include <functional>
#include <string>

#include "cloud/auth/QAuthManager.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace {

const Color kPage = Color::rgba8(242, 244, 250);
const Color kCard = Color::white();
const Color kInk = Color::rgba8(30, 32, 44);
const Color kMuted = Color::rgba8(96, 100, 118);
const Color kAccent = Color::rgba8(90, 110, 255);
const Color kLight = Color::rgba8(226, 230, 242);

// Top-centre placement inside the parent (y below the parent's top edge).
void atTop(RectTransform* rt, float y, Vec2 size, float x = 0) { UI::place(rt, {0.5f, 1}, {0.5f, 1}, {x, y}, size, {0.5f, 1}); }

Text* label(GameObject* parent, const std::string& name, const std::string& s, int size, Color c, float y, Vec2 box) {
    Text* t = UI::text(parent, name, s, size, c, TextAnchor::MiddleCenter, box);
    atTop(t->rectTransform(), y, box);
    // Labels must not catch pointers, or they would block whatever lies beneath them.
    t->raycastTarget = false;
    return t;
}

// The x offset puts two buttons side by side. With a width of 440 and offsets of -230 and 230 they
// cover -450 to -10 and 10 to 450, leaving a gap of 20 in the middle.
Button* button(GameObject* parent, const std::string& name, const std::string& caption, float y, Vec2 size, Color bg,
               Color fg, float x = 0) {
    Button* b = UI::button(parent, name, caption, size, bg, fg, 44);
    atTop(b->rectTransform(), y, size, x);
    return b;
}

InputField* input(GameObject* parent, const std::string& name, const std::string& placeholder, float y, ContentType type,
                  int limit) {
    InputField* f = UI::inputField(parent, name, placeholder, {860, 110}, type);
    atTop(f->rectTransform(), y, {860, 110});
    // Caps what can be typed; the limits passed in differ for names, addresses and passwords.
    f->characterLimit = limit;
    return f;
}

// A message line: a coloured box with a plain-text label, hidden until a message comes.
void messageLine(GameObject* parent, const std::string& name, float y, Ref<Image>& box, Ref<Text>& text) {
    // The box and its text are handed back through the two reference parameters, which are fields
    // of the manager, so that it can fill and show them later.
    Image* b = UI::panel(parent, name, Color::rgba8(0xE5, 0x48, 0x4D), 24, {860, 130});
    atTop(b->rectTransform(), y, {860, 130});
    b->raycastTarget = false;
    Text* t = UI::text(b->gameObject(), "Text", "", 32, Color::white(), TextAnchor::MiddleCenter, {820, 120});
    t->rectTransform()->stretchToParent();
    // With stretched anchors the size is relative to the parent: 860 - 40 = 820 wide and 130 - 10
    // = 120 high, which leaves a margin inside the box. It has to follow the stretch, which sets
    // the anchors.
    t->rectTransform()->setSizeDelta({-40, -10});
    // Messages can contain text from the service, so markup in them is shown as plain characters
    // and not interpreted.
    t->setSupportRichText(false);
    t->raycastTarget = false;
    // Error texts vary in length, so the font shrinks from 32 down to 20 at the least to fit the
    // box.
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 20;
    t->resizeTextMaxSize = 32;
    b->gameObject()->setActive(false);
    box = Ref<Image>(b);
    text = Ref<Text>(t);
}

Image* form(GameObject* parent, const std::string& name) {
    // The three forms share one size and place, so they cover each other and only the front one
    // can be used. They reach from 450 to 1290 below the top, just above the Google button at
    // 1330. Children have to fit into the height of 840: the lowest message box starts at 690 and
    // ends at 820.
    Image* f = UI::panel(parent, name, kCard, 40, {960, 840});
    atTop(f->rectTransform(), -450, {960, 840});
    return f;
}

void bind(Button* b, QAuthManager& m, std::function<void(QAuthManager&)> action) {
    // The handler keeps a Ref and not the bare reference, since the button may be clicked after
    // the manager is gone. The action is copied into the handler because the parameter ends with
    // this call.
    Ref<QAuthManager> self(&m);
    b->onClick.add(&m, [self, action] { self.with(action); });
}

}  // namespace

std::vector<Ref<GameObject>> QAuthPanelBuilder::build(QAuthManager& m) {
    // Both canvases are created with the manager's own object as owner.
    GameObject* owner = m.gameObject();

    // ---- the panel ----
    Canvas* canvas = UI::canvas("QAuthPanelCanvas", kPanelSortingOrder, RenderMode::ScreenSpaceOverlay, nullptr, owner);
    Image* panel = UI::image(canvas->gameObject(), "AuthPanel", kPage);
    panel->rectTransform()->stretchToParent();  // swallows pointers meant for the shell behind it
    GameObject* p = panel->gameObject();
    m.authPanelParent = Ref<GameObject>(p);

    Button* back = UI::button(p, "CloseAuthPanelButton", "Back", {220, 100}, kLight, kInk, 40);
    UI::place(back->rectTransform(), {0, 1}, {0, 1}, {40, -40}, {220, 100}, {0, 1});
    m.closeAuthPanelButton = Ref<Button>(back);

    Text* title = label(p, "Title", "Quorvel", 84, kInk, -150, {900, 110});
    title->setBold(true);
    label(p, "Subtitle", "Keep your progress safe with an account", 36, kMuted, -265, {960, 60});

    // Both switches sit above the forms and outside them, so they stay in reach whichever form is
    // showing.
    Button* toLogin = button(p, "SwitchToLoginPanelButton", "Log in", -340, {440, 100}, kLight, kInk, -230);
    Button* toRegister = button(p, "SwitchToRegisterPanelButton", "Sign up", -340, {440, 100}, kLight, kInk, 230);
    m.switchToLoginPanelButton = Ref<GameObject>(toLogin->gameObject());
    m.switchToRegisterPanelButton = Ref<GameObject>(toRegister->gameObject());

    // Registration behind, login in front: with both shown the login form is what one sees.
    Image* reg = form(p, "RegisterPanel");
    GameObject* r = reg->gameObject();
    label(r, "Heading", "Create an account", 48, kInk, -40, {860, 80})->setBold(true);
    m.registerUsernameText = Ref<InputField>(input(r, "RegisterUsername", "Name", -140, ContentType::Standard, kNameLimit));
    m.registerEmailText = Ref<InputField>(input(r, "RegisterEmail", "E-mail", -270, ContentType::EmailAddress, kEmailLimit));
    m.registerPasswordText = Ref<InputField>(
        input(r, "RegisterPassword", "Password (6 characters or more)", -400, ContentType::Password, kPasswordLimit));
    // Placed 145 below the top of the password field, which is 110 high, so a gap of 35 remains.
    m.registerButton = Ref<Button>(button(r, "RegisterButton", "Sign up", -545, {860, 120}, kAccent, Color::white()));
    messageLine(r, "AuthRegisterDialog", -690, m.authRegisterDialogContainer, m.authRegisterDialogText);
    m.registerPanelParent = Ref<GameObject>(r);

    Image* login = form(p, "LoginPanel");
    GameObject* l = login->gameObject();
    label(l, "Heading", "Welcome back", 48, kInk, -40, {860, 80})->setBold(true);
    m.loginEmailText = Ref<InputField>(input(l, "LoginEmail", "E-mail", -140, ContentType::EmailAddress, kEmailLimit));
    m.loginPasswordText = Ref<InputField>(input(l, "LoginPassword", "Password", -270, ContentType::Password, kPasswordLimit));
    m.loginButton = Ref<Button>(button(l, "LoginButton", "Log in", -415, {860, 120}, kAccent, Color::white()));
    // The fill is the card's own colour, so only the accent-coloured caption stands out and the
    // button looks like a link.
    m.forgotPasswordButton =
        Ref<Button>(button(l, "ForgotPasswordButton", "Forgot password?", -550, {520, 90}, kCard, kAccent));
    messageLine(l, "AuthLoginDialog", -680, m.authLoginDialogContainer, m.authLoginDialogText);
    m.loginPanelParent = Ref<GameObject>(l);

    Image* reset = form(p, "ResetPasswordPanel");
    GameObject* rs = reset->gameObject();
    label(rs, "Heading", "Reset your password", 48, kInk, -40, {860, 80})->setBold(true);
    Text* hint = label(rs, "Hint", "We will send a reset mail to your e-mail address.", 32, kMuted, -130, {860, 60});
    // Wrapping is turned on so that the sentence can break inside its 860 wide box.
    hint->setWrap(true);
    m.resetPasswordEmail = Ref<InputField>(input(rs, "ResetPasswordEmail", "E-mail", -220, ContentType::EmailAddress, kEmailLimit));
    m.resetPasswordButton =
        Ref<Button>(button(rs, "ResetPasswordButton", "Send reset mail", -365, {860, 120}, kAccent, Color::white()));
    m.resetPasswordPanelGoBackButton =
        Ref<Button>(button(rs, "ResetPasswordGoBackButton", "Back", -510, {520, 100}, kLight, kInk));
    messageLine(rs, "ResetPasswordDialog", -650, m.resetPasswordDialogContainer, m.resetPasswordDialogText);
    // Hidden from the start. It is created after the login form and would otherwise cover it.
    rs->setActive(false);
    m.resetPasswordPanelParent = Ref<GameObject>(rs);

    // The remaining buttons belong to the panel and not to a form, so switching forms leaves them
    // in place. They follow each other downwards: Google ends at 1450, Apple runs from 1470 to
    // 1590, and the anonymous choice starts at 1640.
    m.googleSignInButton = Ref<Button>(button(p, "GoogleSignInButton", "Continue with Google", -1330, {860, 120}, kCard, kInk));
    m.appleSignInButton =
        Ref<Button>(button(p, "AppleSignInButton", "Continue with Apple", -1470, {860, 120}, Color::black(), Color::white()));
    m.continueAnonymouslyButton =
        Ref<Button>(button(p, "ContinueAnonymouslyButton", "Continue without an account", -1640, {860, 110}, kLight, kAccent));

    // ---- the busy overlay, above everything ----
    Canvas* top = UI::canvas("QAuthBlockerCanvas", kBlockerSortingOrder, RenderMode::ScreenSpaceOverlay, nullptr, owner);
    // Covers the whole screen and, unlike the box on it, still catches pointers, so nothing
    // beneath can be pressed while it is active. The alpha of 0.45 leaves the panel visible behind
    // it.
    Image* blocker = UI::image(top->gameObject(), "Blocker", Color(0, 0, 0, 0.45f));
    blocker->rectTransform()->stretchToParent();
    Image* pill = UI::panel(blocker->gameObject(), "Box", Color::rgba8(30, 32, 44, 235), 40, {560, 170});
    pill->raycastTarget = false;
    Text* wait = UI::text(pill->gameObject(), "Text", "Please wait...", 48, Color::white(), TextAnchor::MiddleCenter, {520, 120});
    wait->raycastTarget = false;
    // Inactive until an operation needs it; left active it would block the panel from the first
    // frame.
    blocker->gameObject()->setActive(false);
    m.blockerContainer = Ref<GameObject>(blocker->gameObject());

    // ---- the buttons' operations ----
    bind(toLogin, m, [](QAuthManager& a) { a.loginPanelButtonClicked(); });
    bind(toRegister, m, [](QAuthManager& a) { a.registerPanelButtonClicked(); });
    // The Task that loginUser returns is not examined here, and the same goes for the other
    // operations below. Their outcome has to reach the user or the log from inside the manager.
    bind(m.loginButton.get(), m, [](QAuthManager& a) { a.loginUser(); });
    bind(m.registerButton.get(), m, [](QAuthManager& a) { a.registerUser(); });
    bind(m.forgotPasswordButton.get(), m, [](QAuthManager& a) { a.resetPasswordPanelButtonClicked(); });
    bind(m.resetPasswordButton.get(), m, [](QAuthManager& a) { a.resetPassword(); });
    bind(m.resetPasswordPanelGoBackButton.get(), m, [](QAuthManager& a) { a.resetPasswordGoBackPanelButtonClicked(); });
    bind(m.continueAnonymouslyButton.get(), m, [](QAuthManager& a) { a.continueAnonymouslyButtonClicked(); });
    bind(m.googleSignInButton.get(), m, [](QAuthManager& a) { a.SignInWithGoogle(); });
    // The plug-in where the platform supports it, else the federated route.
    bind(m.appleSignInButton.get(), m, [](QAuthManager& a) {
        // Tested at each click and not while building, so InitAppleSignIn may also run after the
        // panel has been made.
        if (a.appleAuthManager) a.SignInWithApple();
        else a.SignAppleOnAndroid();
    });
    // Hands back the root objects of both canvases, with the panel first and the busy overlay
    // second.
    return {Ref<GameObject>(canvas->gameObject()), Ref<GameObject>(top->gameObject())};
}

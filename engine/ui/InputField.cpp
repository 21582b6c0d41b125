/*
 * Edits a UTF-8 string at its end and mirrors it, masked if need be, into a text component. Focus
 * drives everything: a click or selection activates the field, update then feeds it typed text and
 * keys, and losing the selection or being disabled ends the edit. Changes to the text go through
 * refresh before listeners are told.
 */
#include "engine/ui/InputField.h"

#include <SDL.h>

#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {
// Joins the payload bits of an n byte sequence starting at i; the caller must make sure those
// bytes exist. The bytes E2 82 AC give 0x20AC.
uint32_t decode(const std::string& s, size_t i, size_t n) {
    auto b = [&](size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(s[i + k])); };
    if (n == 1) return b(0);
    if (n == 2) return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    if (n == 3) return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
}
} // namespace

size_t InputField::codePoints(const std::string& s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); i += Utf8::sequenceLength(static_cast<unsigned char>(s[i]))) ++n;
    return n;
}

bool InputField::accepts(const std::string& t, uint32_t cp, size_t pos) const {
    // Control characters are refused for every content type, so typed line breaks and tabs never
    // get in.
    if (cp < 0x20 || cp == 0x7F) return false;
    bool digit = cp >= '0' && cp <= '9';
    bool alpha = (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
    switch (contentType) {
    // A minus sign is taken only as the very first character.
    case ContentType::IntegerNumber: return digit || (cp == '-' && pos == 0 && t.find('-') == std::string::npos);
    case ContentType::DecimalNumber:
        return digit || (cp == '-' && pos == 0 && t.find('-') == std::string::npos) || (cp == '.' && t.find('.') == std::string::npos);
    case ContentType::Pin: return digit;
    case ContentType::Alphanumeric: return digit || alpha;
    case ContentType::EmailAddress:
        if (cp == ' ') return false;
        if (cp == '@') return t.find('@') == std::string::npos;
        return cp < 0x80;
    default: return true;
    }
}

// Each character is checked against the text as built so far, so typing "1.2.3" into a decimal
// field leaves "1.23". Listeners get one event for the whole input, and none if nothing was
// accepted.
void InputField::typeText(const std::string& in) {
    if (readOnly) return;
    std::string t = text_;
    size_t count = codePoints(t);
    for (size_t i = 0; i < in.size();) {
        // A sequence cut off at the end of the input must not read past it.
        size_t n = std::min(Utf8::sequenceLength(static_cast<unsigned char>(in[i])), in.size() - i);
        uint32_t cp = decode(in, i, n);
        if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
        if (accepts(t, cp, t.size())) {
            t += in.substr(i, n);
            ++count;
        }
        i += n;
    }
    if (t != text_) {
        text_ = t;
        refresh();
        onValueChanged.raise(text_);
    }
}

void InputField::backspace() {
    if (readOnly || text_.empty()) return;
    // Steps back over continuation bytes (binary 10xxxxxx) so that a whole code point goes, not
    // its last byte.
    size_t i = text_.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
    text_.erase(i);
    refresh();
    onValueChanged.raise(text_);
}

// Text set from code is held to the character limit, but neither the content filter nor readOnly
// applies.
void InputField::setTextWithoutNotify(const std::string& s) {
    std::string t;
    size_t count = 0;
    for (size_t i = 0; i < s.size();) {
        size_t n = std::min(Utf8::sequenceLength(static_cast<unsigned char>(s[i])), s.size() - i);
        if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
        t += s.substr(i, n);
        ++count;
        i += n;
    }
    text_ = t;
    refresh();
}

void InputField::setText(const std::string& s) {
    std::string before = text_;
    setTextWithoutNotify(s);
    // Compared after the limit has been applied, so a longer text that is cut back to the old one
    // raises nothing.
    if (text_ != before) onValueChanged.raise(text_);
}

std::string InputField::displayText() const {
    if (contentType == ContentType::Password || contentType == ContentType::Pin)
        return std::string(codePoints(text_), asteriskChar);
    return text_;
}

void InputField::refresh() {
    if (Text* t = textComponent.get()) {
        std::string shown = displayText();
        // The caret shows in the first half of each second and is added to the displayed copy
        // only, never to text_.
        if (focused_ && std::fmod(caretTime_, 1.0f) < 0.5f) shown += "|";
        t->setPlainText(shown);
    }
    if (Graphic* p = placeholder.get()) p->gameObject()->setActive(text_.empty());
}

void InputField::activateInputField() {
    if (focused_ || !isInteractable()) return;
    // Set before selecting the object, because onSelect calls back into this method and must find
    // the field already focused.
    focused_ = true;
    caretTime_ = 0;
    if (EventSystem::currentSelectedGameObject() != gameObject()) EventSystem::setSelectedGameObject(gameObject());
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
    refresh();
}

void InputField::deactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a further call, from a listener or from onDeselect, returns at
    // once and onEndEdit is raised once per edit.
    focused_ = false;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
    refresh();
    onEndEdit.raise(text_);
}

void InputField::onPointerClick(PointerEventData& e) {
    if (e.button == 0) activateInputField();
}

void InputField::onSelect(BaseEventData& e) {
    Selectable::onSelect(e);
    activateInputField();
}

void InputField::onDeselect(BaseEventData& e) {
    Selectable::onDeselect(e);
    deactivateInputField();
}

void InputField::onEnable() {
    Selectable::onEnable();
    refresh();
}

void InputField::onDisable() {
    Selectable::onDisable();
    deactivateInputField();
}

void InputField::update() {
    Selectable::update();
    if (!focused_) return;
    // Catches a selection that moved away without onDeselect having ended the edit.
    if (EventSystem::currentSelectedGameObject() != gameObject()) {
        deactivateInputField();
        return;
    }
    float before = std::fmod(caretTime_, 1.0f);
    caretTime_ += Time::unscaledDeltaTime;
    // True when the caret crosses a half second mark, as from 0.48 to 0.51, so the text is not
    // rebuilt every frame.
    bool blink = (before < 0.5f) != (std::fmod(caretTime_, 1.0f) < 0.5f);
    const std::string& typed = Input::inputString();
    if (!typed.empty()) typeText(typed);
    if (Input::getKeyDown(SDLK_BACKSPACE)) backspace();
    if (Input::getKeyDown(SDLK_RETURN) || Input::getKeyDown(SDLK_KP_ENTER)) {
        // Listeners get the submitted text before the edit ends; clearing the selection then leads
        // to onEndEdit.
        onSubmit.raise(text_);
        EventSystem::setSelectedGameObject(nullptr);  // ends the edit
        return;
    }
    if (blink) refresh();
}

} // namespace engine

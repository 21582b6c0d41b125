#pragma once
// A one-line text entry: focused by a press, it takes typed text (SDL text input) and
// Backspace, masks passwords, filters by content type, stops at the character limit, and ends
// the edit on Return (onSubmit, onEndEdit) or when it loses the focus (onEndEdit). Its text is
// shown as it stands, never as rich text.
#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

enum class ContentType { Standard, Password, EmailAddress, IntegerNumber, DecimalNumber, Alphanumeric, Name, Pin };

class InputField : public Selectable, public IPointerClickHandler {
public:
    QV_CLONABLE(InputField)

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // code points; 0 = none
    char asteriskChar = '*';
    bool readOnly = false;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    Event<const std::string&> onSubmit;

    const std::string& text() const { return text_; }
    void setText(const std::string& s);
    void setTextWithoutNotify(const std::string& s);
    bool isFocused() const { return focused_; }
    void activateInputField();
    void deactivateInputField();
    // Inserts typed text as the keyboard would (filters, limit).
    void typeText(const std::string& utf8);
    void backspace();
    // What the text component shows (masked for passwords).
    std::string displayText() const;

    void onPointerClick(PointerEventData& e) override;
    void onSelect(BaseEventData& e) override;
    void onDeselect(BaseEventData& e) override;
    void update() override;
    void onEnable() override;
    void onDisable() override;
    void remapAfterClone(const std::function<Object*(Object*)>& remap) override {
        Selectable::remapAfterClone(remap);
        remapRef(textComponent, remap);
        remapRef(placeholder, remap);
    }

    static size_t codePoints(const std::string& s);

private:
    bool accepts(const std::string& text, uint32_t cp, size_t pos) const;
    void refresh();
    std::string text_;
    bool focused_ = false;
    float caretTime_ = 0;
};

} // namespace engine

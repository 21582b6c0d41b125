#pragma once
// A text label: size (reference units), colour, bold/italic, alignment, wrapping, line
// spacing, best-fit sizing between a minimum and a maximum, and rich text with inline sprites.
// Text from outside (user names, push messages) is shown as it stands when supportRichText is
// off. The layout and the glyph textures are cached until the text, size or width changes.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Text : public Graphic, public ILayoutElement {
public:
    Text();
    Text(const Text& o);
    QV_CLONABLE(Text)

    const std::string& text() const { return text_; }
    void setText(const std::string& s);
    // Shows s without interpreting tags (outside text).
    void setPlainText(const std::string& s);
    int fontSize() const { return fontSize_; }
    void setFontSize(int s);
    bool bold() const { return bold_; }
    void setBold(bool b);
    bool italic() const { return italic_; }
    void setItalic(bool b);
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor a);
    bool wrap() const { return wrap_; }
    void setWrap(bool w);
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float s);
    bool supportRichText() const { return rich_; }
    void setSupportRichText(bool r);
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10, resizeTextMaxSize = 40;
    // Sprites for <sprite=N> / <sprite name="x">.
    std::vector<SpritePtr> spriteAsset;

    // The runs the current text parses into.
    std::vector<TextRun> runs() const;
    // Size used after best fit.
    int resolvedFontSize() const { return resolvedSize_; }
    // Layout at the current rectangle (pixels at the canvas scale).
    const TextLayoutResult& currentLayout();

    float preferredWidth() const override;
    float preferredHeight() const override;

protected:
    void populateMesh(UIMesh& m, const Rect& r, float pixelScale) override;

private:
    void dirty();
    TextLayoutOptions options(float pixelScale, float width, int size) const;
    std::string text_;
    int fontSize_ = 36;
    bool bold_ = false, italic_ = false;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    float lineSpacing_ = 1;
    bool rich_ = true;
    int resolvedSize_ = 36;
    TextLayoutResult layout_;
    float lastScale_ = 1;
    // Preferred sizes of the last layout questions (layouts ask them often).
    struct Measure {
        std::string text;
        int size = -1;
        float scale = 0, width = 0;
        bool bold = false, italic = false, rich = false, wrap = false;
        float lineSpacing = 0;
        float result = 0;
        bool matches(const Text& t, float s, float w) const {
            return size == t.fontSize_ && scale == s && width == w && bold == t.bold_ && italic == t.italic_ && rich == t.rich_ &&
                   wrap == t.wrap_ && lineSpacing == t.lineSpacing_ && text == t.text_;
        }
        void set(const Text& t, float s, float w, float r) {
            text = t.text_;
            size = t.fontSize_;
            scale = s;
            width = w;
            bold = t.bold_;
            italic = t.italic_;
            rich = t.rich_;
            wrap = t.wrap_;
            lineSpacing = t.lineSpacing_;
            result = r;
        }
    };
    mutable Measure prefW_, prefH_;
};

} // namespace engine

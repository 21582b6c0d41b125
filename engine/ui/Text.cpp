/*
 * Lays out a string in canvas pixels and turns the resulting segments into quads in UI units. The
 * setters only mark things dirty; populateMesh later picks the font size, stores the layout and
 * emits glyph, sprite and underline quads. Preferred sizes come from separate measuring layouts,
 * cached by scale and width. Pixel scale ties these paths together: lengths are multiplied by it
 * going into the layout and divided by it coming out.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/render/SpriteFactory.h"
#include "engine/ui/Canvas.h"

namespace engine {

Text::Text() { raycastTarget = false; }
// Cached sizes and the stored layout are left out, so a copy builds its own.
Text::Text(const Text& o)
    : Graphic(o), ILayoutElement(o), resizeTextForBestFit(o.resizeTextForBestFit), resizeTextMinSize(o.resizeTextMinSize),
      resizeTextMaxSize(o.resizeTextMaxSize), spriteAsset(o.spriteAsset), text_(o.text_), fontSize_(o.fontSize_), bold_(o.bold_),
      italic_(o.italic_), alignment_(o.alignment_), wrap_(o.wrap_), lineSpacing_(o.lineSpacing_), rich_(o.rich_) {}

// For changes that can alter the preferred size as well as the mesh. Alignment moves text without
// resizing it, so setAlignment skips the layout part.
void Text::dirty() {
    setVerticesDirty();
    RectTransform::markLayoutDirty();
}

void Text::setText(const std::string& s) {
    if (s == text_) return;
    text_ = s;
    dirty();
}
// Rich text stays off afterwards, so a later setText also shows tags literally.
void Text::setPlainText(const std::string& s) {
    if (rich_) {
        rich_ = false;
        dirty();
    }
    setText(s);
}
void Text::setFontSize(int s) {
    s = std::max(s, 1);
    if (s == fontSize_) return;
    fontSize_ = s;
    dirty();
}
void Text::setBold(bool b) { if (b != bold_) { bold_ = b; dirty(); } }
void Text::setItalic(bool b) { if (b != italic_) { italic_ = b; dirty(); } }
void Text::setAlignment(TextAnchor a) { if (a != alignment_) { alignment_ = a; setVerticesDirty(); } }
void Text::setWrap(bool w) { if (w != wrap_) { wrap_ = w; dirty(); } }
void Text::setLineSpacing(float s) { if (s != lineSpacing_) { lineSpacing_ = s; dirty(); } }
void Text::setSupportRichText(bool r) { if (r != rich_) { rich_ = r; dirty(); } }

std::vector<TextRun> Text::runs() const { return rich_ ? RichText::parse(text_) : RichText::plain(text_); }

TextLayoutOptions Text::options(float ps, float width, int size) const {
    TextLayoutOptions o;
    // Glyphs are sized in real pixels: size 14 at scale 1.5 gives 21. The floor keeps tiny scales
    // from reaching 0.
    o.pixelSize = std::max(1, static_cast<int>(std::lround(size * ps)));
    o.bold = bold_;
    o.italic = italic_;
    // -1 means no wrapping, used when wrap is off or the width is unknown.
    o.maxWidth = wrap_ && width >= 0 ? width * ps : -1;
    o.lineSpacing = lineSpacing_;
    o.alignment = alignment_;
    o.boxWidth = std::max(width, 0.0f) * ps;
    o.pixelScale = ps;
    // The options point at this object's member, so they must not outlive it.
    o.sprites = &spriteAsset;
    return o;
}

// Marks the last four vertices, so it must directly follow the addQuad it applies to.
static void markOwnColor(UIMesh& m) {
    for (size_t i = m.verts.size() - 4; i < m.verts.size(); ++i) m.verts[i].ownColor = true;
}

static float canvasScaleOf(const Graphic& g) {
    Canvas* c = g.canvas();
    return c ? c->rootCanvas()->scaleFactor() : 1.0f;
}

// Measured without wrapping and at fontSize_, even when best fit would choose another size.
float Text::preferredWidth() const {
    float ps = canvasScaleOf(*this);
    if (prefW_.matches(*this, ps, -1)) return prefW_.result;
    auto r = TextLayout::layout(runs(), options(ps, -1, fontSize_), false);
    prefW_.set(*this, ps, -1, r.width / ps);
    return prefW_.result;
}

float Text::preferredHeight() const {
    float ps = canvasScaleOf(*this);
    RectTransform* rt = rectTransform();
    // Height depends on the current width through wrapping, so the width has to be settled first.
    float w = rt ? rt->rect().width : -1;
    if (prefH_.matches(*this, ps, w)) return prefH_.result;
    auto r = TextLayout::layout(runs(), options(ps, w, fontSize_), false);
    prefH_.set(*this, ps, w, r.height / ps);
    return prefH_.result;
}

const TextLayoutResult& Text::currentLayout() {
    // layout_ is filled by populateMesh, so the mesh is requested before the result is handed out.
    mesh(canvasScaleOf(*this));
    return layout_;
}

void Text::populateMesh(UIMesh& m, const Rect& r, float ps) {
    lastScale_ = ps;
    auto rs = runs();
    int size = fontSize_;
    if (resizeTextForBestFit) {
        // Largest size in range whose layout fits the rectangle.
        int lo = std::max(1, resizeTextMinSize), hi = std::max(lo, resizeTextMaxSize);
        size = lo;
        // Binary search: in 10..40 it tries 25 and, if that fits, goes on with 26..40. If nothing
        // fits, the smallest size remains. The half pixel of slack absorbs rounding.
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            auto t = TextLayout::layout(rs, options(ps, r.width, mid), false);
            bool fits = t.height <= r.height * ps + 0.5f && (wrap_ || t.width <= r.width * ps + 0.5f);
            if (fits) {
                size = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    resolvedSize_ = size;
    // Laid out again because the last size tried may not be the one chosen.
    layout_ = TextLayout::layout(rs, options(ps, r.width, size), true);
    // Alignment values run in rows of three: 0..2 top, 3..5 middle, 6..8 bottom.
    int vAlign = static_cast<int>(alignment_) / 3;
    float top = r.yMax();
    float h = layout_.height / ps;
    if (vAlign == 1) top = r.center().y + h * 0.5f;
    else if (vAlign == 2) top = r.y + h;
    auto white = SpriteFactory::white();
    for (const TextSegment& s : layout_.segments) {
        Color c = s.color ? *s.color : Color::white();
        if (s.isSprite) {
            if (!s.tint) c = Color::white();
            const Sprite& sp = *s.sprite;
            // Layout y runs down from the top in pixels, while the rectangle's y runs up. With top
            // 100, scale 2, s.y 10 and s.h 20, the quad's lower edge is at 85 and its height is
            // 10.
            Rect q{r.x + s.x / ps, top - (s.y + s.h) / ps, s.w / ps, s.h / ps};
            m.addQuad(s.texture, q, sp.u0(), sp.v0(), sp.u1(), sp.v1(), c);
            // Untinted sprites keep their own colours; tinted ones take the run's colour.
            if (!s.tint || s.color) markOwnColor(m);
            continue;
        }
        if (s.texture) {
            float tw = static_cast<float>(s.texture->width()), th = static_cast<float>(s.texture->height());
            // Offsets are rounded to whole pixels and the quad takes the texture's own size, so
            // glyphs are drawn one texel per pixel and stay sharp.
            Rect q{r.x + std::round(s.x) / ps, top - (std::round(s.y) + th) / ps, tw / ps, th / ps};
            m.addQuad(s.texture, q, 0, 0, 1, 1, c);
            if (s.color) markOwnColor(m);
        }
        // Tested apart from the texture, so an underlined segment without a glyph image still gets
        // its line.
        if (s.underline) {
            Rect q{r.x + s.x / ps, top - (s.underlineY + s.underlineH) / ps, s.w / ps, s.underlineH / ps};
            m.addQuad(white->texture(), q, 0, 0, 1, 1, c);
            if (s.color) markOwnColor(m);
        }
    }
}

} // namespace engine

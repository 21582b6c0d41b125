/*
 * Turns text runs into placed segments in three passes over local data. Runs are cut into measured
 * pieces, pieces are packed into lines, and lines are walked from top to bottom to give each
 * stretch its position. Breaking and alignment use the piece widths from the first pass, so a
 * piece's pixel size and style must be settled before it is measured. With render off, the same
 * passes run but no segments are made, so a caller gets only width, height and line count. No
 * state is kept between calls.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Utf8.h"
#include "engine/render/Fonts.h"

namespace engine {
namespace {

// The smallest unit that moves to a new line as a whole. run indexes the caller's runs, where the
// last pass looks up colour and underline.
struct Piece {
    std::string text;  // a word, spaces, or empty for a sprite / line break
    bool newline = false, space = false;
    size_t run = 0;
    int px = 14;
    FontStyle style;
    float width = 0;
    SpritePtr sprite;
};

// ascent, descent and skip grow to cover the tallest piece; skip stays 0 until something has been
// measured into the line.
struct Line {
    std::vector<Piece> pieces;
    float width = 0;
    int ascent = 0, descent = 0, skip = 0;
};

} // namespace

TextLayoutResult TextLayout::layout(const std::vector<TextRun>& runs, const TextLayoutOptions& o, bool render) {
    TextLayoutResult res;
    // 1. Pieces: words, runs of spaces, line breaks, sprites.
    std::vector<Piece> pieces;
    // Pieces never cross runs, so a word whose letters lie in two runs becomes two pieces and a
    // line may break between them.
    for (size_t ri = 0; ri < runs.size(); ++ri) {
        const TextRun& r = runs[ri];
        int px = o.pixelSize;
        // An absolute size is in units and needs the scale; a relative one multiplies pixelSize,
        // which is already in pixels. With pixelScale 1.5, size 20 gives 30 px; with pixelSize 28,
        // sizeScale 0.5 gives 14 px.
        if (r.size) px = static_cast<int>(std::lround(*r.size * o.pixelScale));
        else if (r.sizeScale) px = static_cast<int>(std::lround(o.pixelSize * *r.sizeScale));
        px = std::clamp(px, 1, 512);
        FontStyle st{o.bold || r.bold, o.italic || r.italic};
        if (r.isSprite()) {
            Piece p;
            p.run = ri;
            p.px = px;
            p.style = st;
            if (o.sprites) {
                // An index outside the list falls through to the name. The name search does not
                // stop at a hit, so the last sprite of that name wins.
                if (r.spriteIndex >= 0 && r.spriteIndex < static_cast<int>(o.sprites->size())) p.sprite = (*o.sprites)[static_cast<size_t>(r.spriteIndex)];
                else if (!r.spriteName.empty())
                    for (auto& s : *o.sprites)
                        if (s && s->name() == r.spriteName) p.sprite = s;
            }
            // Sprites take a square as wide as the font's ascent. The width is set even when no
            // sprite was found, so the gap stays in the line.
            p.width = static_cast<float>(Fonts::metrics(px, st).ascent);
            pieces.push_back(p);
            continue;
        }
        size_t i = 0;
        const std::string& t = r.text;
        while (i < t.size()) {
            Piece p;
            p.run = ri;
            p.px = px;
            p.style = st;
            if (t[i] == '\n') {
                p.newline = true;
                ++i;
            } else if (t[i] == ' ') {
                while (i < t.size() && t[i] == ' ') p.text += t[i++];
                p.space = true;
            } else {
                while (i < t.size() && t[i] != ' ' && t[i] != '\n') {
                    size_t n = Utf8::sequenceLength(static_cast<unsigned char>(t[i]));
                    // substr stops at the end of the string, so a character cut short there yields
                    // the bytes that remain and the loop ends.
                    p.text += t.substr(i, n);
                    i += n;
                }
            }
            if (!p.newline) p.width = static_cast<float>(Fonts::measure(p.text, p.px, p.style));
            pieces.push_back(std::move(p));
        }
    }
    // 2. Lines.
    std::vector<Line> lines(1);
    auto metricsOf = [](Line& l, const Piece& p) {
        FontMetrics m = Fonts::metrics(p.px, p.style);
        l.ascent = std::max(l.ascent, m.ascent);
        l.descent = std::min(l.descent, m.descent);
        l.skip = std::max(l.skip, m.lineSkip);
    };
    for (auto& p : pieces) {
        Line* l = &lines.back();
        if (p.newline) {
            // The break lends its own font metrics to the line it closes; without that, an empty
            // line between two breaks would have no height.
            metricsOf(*l, p);
            lines.emplace_back();
            continue;
        }
        // Half a pixel of slack absorbs rounding: at maxWidth 99.6, 60 + 40 still fits. Spaces
        // never cause a wrap, and a line's first piece stays however wide it is.
        if (o.maxWidth >= 0 && !p.space && l->width + p.width > o.maxWidth + 0.5f && !l->pieces.empty()) {
            // Drop trailing spaces of the full line, start a new one.
            while (!l->pieces.empty() && l->pieces.back().space) {
                l->width -= l->pieces.back().width;
                l->pieces.pop_back();
            }
            lines.emplace_back();
            // emplace_back may move the lines in memory, so the pointer has to be taken again.
            l = &lines.back();
        }
        // The line count also exceeds one after an explicit break, so spaces are dropped there
        // too; those opening the first line stay.
        if (p.space && l->pieces.empty() && lines.size() > 1 && o.maxWidth >= 0) continue;  // no leading space after a wrap
        // A single word wider than the line is split by characters.
        if (o.maxWidth >= 0 && !p.space && p.width > o.maxWidth && p.sprite == nullptr && p.text.size() > 1) {
            // Captures l by reference, so each chunk lands on whichever line is current at that
            // moment.
            auto addChunk = [&](const std::string& text) {
                Piece q = p;
                q.text = text;
                q.width = static_cast<float>(Fonts::measure(text, p.px, p.style));
                metricsOf(*l, q);
                l->pieces.push_back(q);
                l->width += q.width;
            };
            std::string cur;
            size_t i = 0;
            while (i < p.text.size()) {
                size_t n = Utf8::sequenceLength(static_cast<unsigned char>(p.text[i]));
                std::string next = cur + p.text.substr(i, n);
                // A non-empty cur is required, so every line takes at least one character and the
                // loop advances even if a glyph is wider than the line. The character that did not
                // fit is tried again on the new line. With 20 px glyphs and maxWidth 50, "abcde"
                // becomes "ab", "cd", "e".
                if (!cur.empty() && l->width + Fonts::measure(next, p.px, p.style) > o.maxWidth) {
                    addChunk(cur);
                    lines.emplace_back();
                    l = &lines.back();
                    cur.clear();
                    continue;
                }
                cur = next;
                i += n;
            }
            // The rest stays on the open line, and following pieces can join it.
            if (!cur.empty()) addChunk(cur);
            continue;
        }
        metricsOf(*l, p);
        l->pieces.push_back(p);
        l->width += p.width;
    }
    // Reached for empty text or text ending in a break: the last line received no piece, so it
    // takes the base font's height.
    if (lines.back().skip == 0) {
        FontMetrics m = Fonts::metrics(o.pixelSize, FontStyle{o.bold, o.italic});
        lines.back().ascent = m.ascent;
        lines.back().descent = m.descent;
        lines.back().skip = m.lineSkip;
    }
    // 3. Positions.
    int hAlign = static_cast<int>(o.alignment) % 3;
    // Only the alignment's column counts here: MiddleRight is 5, and 5 % 3 = 2 means right. Lines
    // start at the top whatever the row.
    float y = 0;
    for (size_t li = 0; li < lines.size(); ++li) {
        Line& l = lines[li];
        // Spacing stretches the distance to the next line, so the last line is exempt: three lines
        // of skip 20 at spacing 1.5 give 30 + 30 + 20 = 80.
        float lineH = l.skip * (li + 1 < lines.size() ? o.lineSpacing : 1.0f);
        float x = 0;
        // A line wider than the box gets a negative x and overhangs both sides evenly: 120 in a
        // box of 100 starts at -10.
        if (hAlign == 1) x = (o.boxWidth - l.width) * 0.5f;
        else if (hAlign == 2) x = o.boxWidth - l.width;
        float baseline = y + l.ascent;
        res.width = std::max(res.width, l.width);
        // Merge same-style neighbours into one rendered stretch.
        size_t k = 0;
        while (k < l.pieces.size()) {
            const Piece& p = l.pieces[k];
            const TextRun& run = runs[p.run];
            if (p.sprite || runs[p.run].isSprite()) {
                if (p.sprite && render) {
                    TextSegment s;
                    s.isSprite = true;
                    s.sprite = p.sprite;
                    s.texture = p.sprite->texture();
                    FontMetrics m = Fonts::metrics(p.px, p.style);
                    s.w = p.width;
                    s.h = static_cast<float>(m.ascent);
                    s.x = x;
                    s.y = baseline - m.ascent;
                    s.color = run.color;
                    s.tint = run.spriteTint;
                    res.segments.push_back(s);
                }
                x += p.width;
                ++k;
                continue;
            }
            std::string str = p.text;
            size_t j = k + 1;
            while (j < l.pieces.size() && l.pieces[j].run == p.run && !l.pieces[j].sprite && l.pieces[j].px == p.px) str += l.pieces[j++].text;
            // Measured again as one string, since this is the stretch that gets drawn and x must
            // advance by its width.
            float w = static_cast<float>(Fonts::measure(str, p.px, p.style));
            if (render) {
                // Spaces alone need no glyph texture; their segment is kept only when an underline
                // has to be drawn across them.
                bool blank = str.find_first_not_of(' ') == std::string::npos;
                TextSegment s;
                if (!blank) s.texture = Fonts::renderRun(str, p.px, p.style);
                FontMetrics m = Fonts::metrics(p.px, p.style);
                s.x = x;
                s.y = baseline - m.ascent;
                s.w = s.texture ? static_cast<float>(s.texture->width()) : w;
                s.h = s.texture ? static_cast<float>(s.texture->height()) : static_cast<float>(m.lineSkip);
                s.color = run.color;
                s.underline = run.underline;
                // Underline offset and thickness follow the font size but never drop below one
                // pixel: at 40 px the line sits 4 px under the baseline, at 8 px it sits 1 px
                // under.
                s.underlineY = baseline + std::max(1.0f, p.px / 10.0f);
                s.underlineH = std::max(1.0f, p.px / 14.0f);
                if (s.texture || s.underline) res.segments.push_back(s);
            }
            x += w;
            k = j;
        }
        y += lineH;
    }
    res.height = y;
    res.lines = static_cast<int>(lines.size());
    return res;
}

} // namespace engine

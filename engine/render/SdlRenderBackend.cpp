/*
 * Replays a draw list through SDL, redrawing as little as it can. render() measures the output,
 * has prepareCanvas() supply a target texture, asks changedRegion() what differs from the
 * remembered list, draws that region into the canvas and copies the canvas to the window. Without
 * a canvas it draws the whole list straight to the window. rememberDrawn() then stores the list
 * and its texture stamps for the next comparison. drawnValid_ links the steps: while it is false,
 * nothing remembered may be used and the frame is drawn whole.
 */
#include "engine/render/SdlRenderBackend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/runtime/WindowRuntime.h"

namespace engine {
namespace {
SDL_BlendMode sdlBlend(BlendMode b) {
    switch (b) {
    case BlendMode::Additive: return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply: return SDL_BLENDMODE_MOD;
    case BlendMode::Opaque: return SDL_BLENDMODE_NONE;
    default: return SDL_BLENDMODE_BLEND;
    }
}
// Unpacks 0xAARRGGBB: 0x80FF4000 becomes r 255, g 64, b 0, a 128.
SDL_Color sdlColor(uint32_t c) {
    return {static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8), static_cast<Uint8>(c), static_cast<Uint8>(c >> 24)};
}

ClipRect unite(const ClipRect& a, const ClipRect& b) {
    // An empty rectangle must not take part in the min and max, or its coordinates would stretch
    // the result. {10,10,20,20} with {30,5,40,15} gives {10,5,40,20}.
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// The pixels a command can touch: its vertices' box (a pixel wider for edge rounding) within
// its clip; a clear fills its clip.
ClipRect footprint(const DrawList& list, const DrawCommand& c) {
    if (c.kind == DrawCommand::Kind::Clear || c.vertexCount == 0) return c.clip;
    const DrawVertex* v = list.vertices().data() + c.firstVertex;
    float x0 = v[0].x, y0 = v[0].y, x1 = v[0].x, y1 = v[0].y;
    for (uint32_t i = 1; i < c.vertexCount; ++i) {
        x0 = std::min(x0, v[i].x);
        y0 = std::min(y0, v[i].y);
        x1 = std::max(x1, v[i].x);
        y1 = std::max(y1, v[i].y);
    }
    // Vertices from x 10.3 to 20.6 give a box from 9 to 22. Too large a box only costs some
    // redrawing, too small a one would leave stale pixels on the canvas.
    ClipRect box{static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
                 static_cast<int>(std::ceil(x1)) + 1, static_cast<int>(std::ceil(y1)) + 1};
    return box.intersect(c.clip);
}

// Same state and the same content (vertices and indices relative to the command), wherever
// in the lists the two commands' data sit.
bool sameContent(const DrawList& la, const DrawCommand& a, const DrawList& lb, const DrawCommand& b) {
    // The exclude rectangles matter only when both commands use them. Textures are not compared
    // here; changedRegion() checks their stamps first.
    if (a.kind != b.kind || a.blend != b.blend || a.hasExclude != b.hasExclude || !(a.clip == b.clip) ||
        (a.hasExclude && !(a.exclude == b.exclude)) || a.clearColor != b.clearColor || a.vertexCount != b.vertexCount ||
        a.indexCount != b.indexCount)
        return false;
    // A bitwise comparison: 0.0 and -0.0 count as different, which merely causes a redraw.
    if (a.vertexCount > 0 && std::memcmp(la.vertices().data() + a.firstVertex, lb.vertices().data() + b.firstVertex,
                                         a.vertexCount * sizeof(DrawVertex)) != 0)
        return false;
    const uint32_t* ia = la.indices().data() + a.firstIndex;
    const uint32_t* ib = lb.indices().data() + b.firstIndex;
    // Indices are absolute in their list, so each is taken relative to its command's first vertex:
    // index 12 with first vertex 10 matches index 7 with first vertex 5.
    for (uint32_t i = 0; i < a.indexCount; ++i)
        if (ia[i] - a.firstVertex != ib[i] - b.firstVertex) return false;
    return true;
}

} // namespace

// Must run while the SDL renderer still exists, because SDL frees a renderer's textures along with
// it. The renderer itself is not destroyed here.
SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [id, e] : cache_)
        if (e.tex) SDL_DestroyTexture(e.tex);
    if (canvas_) SDL_DestroyTexture(canvas_);
}

SdlRenderBackend::TextureStamp SdlRenderBackend::stampOf(const Texture* t) {
    // No texture gives the stamp {0, 0}, so two untextured commands compare as equal.
    return t ? TextureStamp{t->id(), t->version()} : TextureStamp{};
}

SDL_Texture* SdlRenderBackend::textureFor(const Texture* t) {
    if (!t) return nullptr;
    // Creates an empty entry on first use. The key is the texture's id rather than its address, so
    // the cache never needs the engine texture to outlive its entry.
    Entry& e = cache_[t->id()];
    e.lastUsed = frame_;
    // An SDL texture's size is fixed at creation, so a resized engine texture needs a new one.
    if (e.tex && (e.w != t->width() || e.h != t->height())) {
        SDL_DestroyTexture(e.tex);
        e.tex = nullptr;
    }
    if (!e.tex) {
        e.tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, t->width(), t->height());
        e.w = t->width();
        e.h = t->height();
        e.version = 0;
        // The entry stays with a null texture, so the next use tries again.
        if (!e.tex) return nullptr;
    }
    if (e.version != t->version()) {
        // The pitch is in bytes: four per pixel, with no padding between rows.
        SDL_UpdateTexture(e.tex, nullptr, t->pixels(), t->width() * 4);
        e.version = t->version();
    }
    return e.tex;
}

void SdlRenderBackend::setClip(const ClipRect& c) {
    // ClipRect holds exclusive right and bottom edges, while SDL wants a width and height.
    SDL_Rect r{c.x0, c.y0, c.x1 - c.x0, c.y1 - c.y0};
    SDL_RenderSetClipRect(r_, &r);
}

ClipRect SdlRenderBackend::changedRegion(const DrawList& list, const Target& target) const {
    const ClipRect all = list.full();
    // The canvas content is usable only if it was drawn for the same output, screen rectangle and
    // list size.
    if (!drawnValid_ || !(target == drawnTarget_) || list.width() != drawn_.width() || list.height() != drawn_.height())
        return all;
    const auto& a = list.commands();
    const auto& b = drawn_.commands();
    // Redrawing a region from the list's first command up needs that command to repaint it.
    if (a.size() != b.size() || a.empty() || a.front().kind != DrawCommand::Kind::Clear || !(a.front().clip == all))
        return all;
    ClipRect region;
    // Commands are paired by position. One inserted in the middle changes the count and so leads
    // to a full redraw above.
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].kind != b[i].kind) return all;
        // drawnTextures_ runs parallel to the remembered commands. Stamps also catch a texture
        // whose pixels changed while the command stayed the same.
        if (stampOf(a[i].texture) == drawnTextures_[i] && sameContent(list, a[i], drawn_, b[i])) continue;
        // Both places count: a sprite that moved from x 10..20 to 40..50 must be drawn at the new
        // place and what lay behind it repainted at the old one. The single united box then spans
        // 9..51, the gap included.
        region = unite(region, unite(footprint(list, a[i]), footprint(drawn_, b[i])));
    }
    return region.intersect(all);
}

bool SdlRenderBackend::prepareCanvas(const Target& target, float scaleX, float scaleY) {
    // The canvas is measured in output pixels, so a screen 800 points wide at scale 1.5 gets 1200.
    // At least one pixel is kept because SDL rejects empty textures.
    const int w = std::max(1, static_cast<int>(std::lround(target.screen.w * scaleX)));
    const int h = std::max(1, static_cast<int>(std::lround(target.screen.h * scaleY)));
    if (canvas_ && (canvasW_ != w || canvasH_ != h)) {
        SDL_DestroyTexture(canvas_);
        canvas_ = nullptr;
        canvasTried_ = false;
    }
    if (!canvas_ && !canvasTried_) {
        // Set before the attempt: if creation fails, later frames draw directly instead of
        // retrying each time.
        canvasTried_ = true;
        if (SDL_RenderTargetSupported(r_)) {
            canvas_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
            // The copy to the window must replace its pixels, not blend with them by the canvas's
            // alpha.
            if (canvas_) SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
        }
        canvasW_ = w;
        canvasH_ = h;
        drawnValid_ = false;  // a new canvas holds nothing yet
    }
    return canvas_ != nullptr;
}

bool SdlRenderBackend::render(const DrawList& list) {
    redrawn_ = {};
    Target target;
    // If the size is unknown, the zeros keep the scale at 1 below.
    if (SDL_GetRendererOutputSize(r_, &target.outW, &target.outH) != 0) target.outW = target.outH = 0;
    target.screen = WindowRuntime::screenRect();
    // High-density displays: the output may have more pixels than the window has points.
    const SDL_Point win = WindowRuntime::windowSize();
    float kx = 1, ky = 1;
    if (target.outW > 0 && target.outH > 0 && win.x > 0 && win.y > 0) {
        // An output 1600 pixels wide for a window of 800 points gives a scale of 2.
        kx = static_cast<float>(target.outW) / static_cast<float>(win.x);
        ky = static_cast<float>(target.outH) / static_cast<float>(win.y);
    }
    // Has to come before changedRegion(), since a newly made canvas clears drawnValid_.
    const bool canvas = prepareCanvas(target, kx, ky);
    ClipRect region = canvas ? changedRegion(list, target) : list.full();
    // Leaves before frame_ advances, so idle frames do not age the texture cache.
    if (drawnValid_ && region.empty()) return false;
    if (region.empty()) region = list.full();
    ++frame_;

    if (canvas) {
        SDL_SetRenderTarget(r_, canvas_);
        SDL_RenderSetViewport(r_, nullptr);
        SDL_RenderSetScale(r_, kx, ky);
        draw(list, region);
        // The window: black bars, the canvas in the screen's rectangle.
        SDL_SetRenderTarget(r_, nullptr);
        // The canvas already has output resolution, so it is copied unscaled and the destination
        // is given in output pixels.
        SDL_RenderSetScale(r_, 1, 1);
        SDL_RenderSetViewport(r_, nullptr);
        SDL_RenderSetClipRect(r_, nullptr);
        SDL_Rect dst{static_cast<int>(std::lround(target.screen.x * kx)), static_cast<int>(std::lround(target.screen.y * ky)),
                     canvasW_, canvasH_};
        // The clear is needed only where the canvas leaves part of the output uncovered.
        if (dst.x > 0 || dst.y > 0 || dst.w < target.outW || dst.h < target.outH) {
            SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
            SDL_RenderClear(r_);
        }
        SDL_RenderCopy(r_, canvas_, nullptr, &dst);
    } else {
        SDL_RenderSetScale(r_, kx, ky);
        SDL_RenderSetViewport(r_, nullptr);
        SDL_RenderSetClipRect(r_, nullptr);
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
        SDL_RenderClear(r_);
        // The viewport moves the list's origin to the screen's corner. It is set after the clear
        // so that the bars are blackened too.
        SDL_RenderSetViewport(r_, &target.screen);
        draw(list, region);
    }
    redrawn_ = region;
    rememberDrawn(list, target);
    // frame_ counts drawn frames only, so pruning runs on every 60th of them.
    if (frame_ % 60 == 0) prune();
    return true;
}

void SdlRenderBackend::rememberDrawn(const DrawList& list, const Target& target) {
    drawn_ = list;  // reuses the buffers of the last copy
    drawnTextures_.clear();
    // Stamps are taken now, while the list's texture pointers can still be followed.
    for (const DrawCommand& c : list.commands()) drawnTextures_.push_back(stampOf(c.texture));
    drawnTarget_ = target;
    drawnValid_ = true;
}

void SdlRenderBackend::draw(const DrawList& list, const ClipRect& region) {
    const auto& verts = list.vertices();
    const auto& idx = list.indices();
    for (const DrawCommand& c : list.commands()) {
        const ClipRect clip = c.clip.intersect(region);
        if (clip.empty()) {
            // Still on screen (in the canvas): its texture stays cached.
            if (c.texture)
                if (auto it = cache_.find(c.texture->id()); it != cache_.end()) it->second.lastUsed = frame_;
            continue;
        }
        // An exclude rectangle splits the clip into up to four bands.
        ClipRect bands[4];
        int nb = 0;
        if (c.hasExclude) {
            // With clip {0,0,100,100} and exclude {20,30,60,70} the bands are top {0,0,100,30},
            // bottom {0,70,100,100}, left {0,30,20,70} and right {60,30,100,70}. They do not
            // overlap, so no pixel is blended twice. If the exclude covers the clip, no band
            // remains and nothing is drawn.
            ClipRect e = c.exclude.intersect(clip);
            if (e.empty()) {
                bands[nb++] = clip;
            } else {
                ClipRect top{clip.x0, clip.y0, clip.x1, e.y0}, bottom{clip.x0, e.y1, clip.x1, clip.y1};
                ClipRect left{clip.x0, e.y0, e.x0, e.y1}, right{e.x1, e.y0, clip.x1, e.y1};
                for (auto& b : {top, bottom, left, right})
                    if (!b.empty()) bands[nb++] = b;
            }
        } else {
            bands[nb++] = clip;
        }
        SDL_Texture* tex = textureFor(c.texture);
        // The blend mode is a property of the SDL texture, and commands sharing a texture may
        // blend differently, so it is set for each command.
        if (tex) SDL_SetTextureBlendMode(tex, sdlBlend(c.blend));
        for (int bi = 0; bi < nb; ++bi) {
            setClip(bands[bi]);
            switch (c.kind) {
            case DrawCommand::Kind::Clear: {
                SDL_Color col = sdlColor(c.clearColor);
                SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(r_, col.r, col.g, col.b, 255);
                SDL_Rect rr{bands[bi].x0, bands[bi].y0, bands[bi].x1 - bands[bi].x0, bands[bi].y1 - bands[bi].y0};
                SDL_RenderFillRect(r_, &rr);
                break;
            }
            case DrawCommand::Kind::Rect: {
                const DrawVertex& a = verts[c.firstVertex];
                const DrawVertex& b = verts[c.firstVertex + 1];
                SDL_Color col = sdlColor(a.color);
                SDL_Vertex q[4] = {{{a.x, a.y}, col, {a.u, a.v}}, {{b.x, a.y}, col, {b.u, a.v}},
                                   {{b.x, b.y}, col, {b.u, b.v}}, {{a.x, b.y}, col, {a.u, b.v}}};
                static const int qi[6] = {0, 1, 2, 0, 2, 3};
                // Without a texture SDL_RenderGeometry blends by the renderer's draw mode instead.
                if (!tex) SDL_SetRenderDrawBlendMode(r_, sdlBlend(c.blend));
                SDL_RenderGeometry(r_, tex, q, 4, qi, 6);
                break;
            }
            case DrawCommand::Kind::Triangles: {
                scratch_.clear();
                scratchIdx_.clear();
                for (uint32_t i = 0; i < c.vertexCount; ++i) {
                    const DrawVertex& v = verts[c.firstVertex + i];
                    scratch_.push_back({{v.x, v.y}, sdlColor(v.color), {v.u, v.v}});
                }
                // scratch_ holds just this command's vertices, so the indices are rebased to start
                // at zero.
                for (uint32_t i = 0; i < c.indexCount; ++i) scratchIdx_.push_back(static_cast<int>(idx[c.firstIndex + i] - c.firstVertex));
                if (!tex) SDL_SetRenderDrawBlendMode(r_, sdlBlend(c.blend));
                SDL_RenderGeometry(r_, tex, scratch_.data(), static_cast<int>(scratch_.size()), scratchIdx_.data(),
                                   static_cast<int>(scratchIdx_.size()));
                break;
            }
            }
        }
    }
    SDL_RenderSetClipRect(r_, nullptr);
}

void SdlRenderBackend::prune(int unusedFrames) {
    for (auto it = cache_.begin(); it != cache_.end();) {
        // With the default of 120, an entry last used in frame 10 survives the pass at frame 120
        // (age 110) and goes at frame 180 (age 170).
        if (frame_ - it->second.lastUsed > unusedFrames) {
            if (it->second.tex) SDL_DestroyTexture(it->second.tex);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine

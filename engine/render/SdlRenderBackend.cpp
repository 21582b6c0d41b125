#include "engine/render/SdlRenderBackend.h"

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
SDL_Color sdlColor(uint32_t c) {
    return {static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8), static_cast<Uint8>(c), static_cast<Uint8>(c >> 24)};
}
} // namespace

SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [id, e] : cache_)
        if (e.tex) SDL_DestroyTexture(e.tex);
}

SDL_Texture* SdlRenderBackend::textureFor(const Texture* t) {
    if (!t) return nullptr;
    Entry& e = cache_[t->id()];
    e.lastUsed = frame_;
    if (e.tex && (e.w != t->width() || e.h != t->height())) {
        SDL_DestroyTexture(e.tex);
        e.tex = nullptr;
    }
    if (!e.tex) {
        e.tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, t->width(), t->height());
        e.w = t->width();
        e.h = t->height();
        e.version = 0;
        if (!e.tex) return nullptr;
    }
    if (e.version != t->version()) {
        SDL_UpdateTexture(e.tex, nullptr, t->pixels(), t->width() * 4);
        e.version = t->version();
    }
    return e.tex;
}

void SdlRenderBackend::setClip(const ClipRect& c) {
    SDL_Rect r{c.x0, c.y0, c.x1 - c.x0, c.y1 - c.y0};
    SDL_RenderSetClipRect(r_, &r);
}

void SdlRenderBackend::render(const DrawList& list) {
    ++frame_;
    // High-density displays: the output may have more pixels than the window has points.
    int ow = 0, oh = 0;
    if (SDL_GetRendererOutputSize(r_, &ow, &oh) == 0 && ow > 0 && oh > 0 && list.width() > 0 && list.height() > 0)
        SDL_RenderSetScale(r_, static_cast<float>(ow) / list.width(), static_cast<float>(oh) / list.height());
    const auto& verts = list.vertices();
    const auto& idx = list.indices();
    for (const DrawCommand& c : list.commands()) {
        // An exclude rectangle splits the clip into up to four bands.
        ClipRect bands[4];
        int nb = 0;
        if (c.hasExclude) {
            ClipRect e = c.exclude.intersect(c.clip);
            if (e.empty()) {
                bands[nb++] = c.clip;
            } else {
                ClipRect top{c.clip.x0, c.clip.y0, c.clip.x1, e.y0}, bottom{c.clip.x0, e.y1, c.clip.x1, c.clip.y1};
                ClipRect left{c.clip.x0, e.y0, e.x0, e.y1}, right{e.x1, e.y0, c.clip.x1, e.y1};
                for (auto& b : {top, bottom, left, right})
                    if (!b.empty()) bands[nb++] = b;
            }
        } else {
            bands[nb++] = c.clip;
        }
        SDL_Texture* tex = textureFor(c.texture);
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
    if (frame_ % 60 == 0) prune();
}

void SdlRenderBackend::prune(int unusedFrames) {
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (frame_ - it->second.lastUsed > unusedFrames) {
            if (it->second.tex) SDL_DestroyTexture(it->second.tex);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine

#pragma once
// Draws a DrawList on an SDL renderer (the window) with SDL_RenderGeometry, keeping one SDL
// texture per engine texture and re-uploading it when the texture's version moves.
//
// The list fills the window runtime's screen rectangle; the rest of the window is black
// (letterbox). Drawing goes into a canvas texture that keeps the last frame, so that a frame
// redraws only the region where its list differs from the one drawn before (the union of the
// commands whose content, texture or texture version changed, in both frames) and a frame
// whose list equals the last one draws nothing at all: render() then returns false and the
// window keeps showing what it has. Without render targets every changed frame is drawn whole.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class SdlRenderBackend {
public:
    explicit SdlRenderBackend(SDL_Renderer* r) : r_(r) {}
    ~SdlRenderBackend();
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    SDL_Renderer* renderer() const { return r_; }
    // Whether it drew (and the frame is to be presented): false when the list equals the one
    // on screen.
    bool render(const DrawList& list);
    // The window or the canvas lost what it showed (exposed, resized, targets reset): the
    // next list is drawn whole, whatever it is.
    void invalidate() { drawnValid_ = false; }
    // The region the last render() redrew, in list pixels (empty when nothing was drawn).
    const ClipRect& lastRedrawn() const { return redrawn_; }
    // Drops textures not used for a while (their engine textures may be gone).
    void prune(int unusedFrames = 120);

    struct TextureStamp {
        uint64_t id = 0;
        unsigned version = 0;
        bool operator==(const TextureStamp&) const = default;
    };

private:
    struct Entry {
        SDL_Texture* tex = nullptr;
        unsigned version = 0;
        int w = 0, h = 0;
        int64_t lastUsed = 0;
    };
    // Where a frame goes: the renderer's output size and the screen's place in the window.
    struct Target {
        int outW = 0, outH = 0;
        SDL_Rect screen{};
        bool operator==(const Target& o) const {
            return outW == o.outW && outH == o.outH && screen.x == o.screen.x && screen.y == o.screen.y &&
                   screen.w == o.screen.w && screen.h == o.screen.h;
        }
    };
    SDL_Texture* textureFor(const Texture* t);
    void setClip(const ClipRect& c);
    // The commands of the list, each clipped to `region` as well as to its own clip.
    void draw(const DrawList& list, const ClipRect& region);
    // The region in which list differs from the one drawn last; the whole list when the two
    // cannot be compared command by command.
    ClipRect changedRegion(const DrawList& list, const Target& target) const;
    bool prepareCanvas(const Target& target, float scaleX, float scaleY);
    void rememberDrawn(const DrawList& list, const Target& target);
    static TextureStamp stampOf(const Texture* t);

    SDL_Renderer* r_;
    std::unordered_map<uint64_t, Entry> cache_;
    std::vector<SDL_Vertex> scratch_;
    std::vector<int> scratchIdx_;
    int64_t frame_ = 0;
    // The canvas holding the screen as last drawn (output pixels of the screen rectangle).
    SDL_Texture* canvas_ = nullptr;
    int canvasW_ = 0, canvasH_ = 0;
    bool canvasTried_ = false;
    // The list last drawn, with the id and version of each command's texture (the copy's
    // texture pointers may dangle later: only the stamps are compared).
    DrawList drawn_;
    std::vector<TextureStamp> drawnTextures_;
    Target drawnTarget_;
    bool drawnValid_ = false;
    ClipRect redrawn_;
};

} // namespace engine

#pragma once
// Object layers (GameObject::layer, 0..31): one table of layer names for the whole engine,
// layer masks built from names, and the collision matrix type each physics module keeps
// (which layers' colliders meet; queries take a mask of their own).
//
//   int water = LayerMask::nameToLayer("Water");            // 4; -1 for a name no layer has
//   unsigned hits = LayerMask::getMask("Default", "Water");  // (1 << 0) | (1 << 4)
//   int control = Layers::add("Control");                   // a game's own layer (8 and up)
//   go->setLayer(control);
//   Physics2D::ignoreLayerCollision(0, control);             // through the module's matrix
//
// The built-in names are "Default" (0), "TransparentFX" (1), "Ignore Raycast" (2),
// "Water" (4) and "UI" (5); the engine reset puts the table back to them.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int Default = 0;
    static constexpr int TransparentFX = 1;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int Water = 4;
    static constexpr int UI = 5;
    static constexpr int kFirstUserLayer = 8;

    // The layer's name; "" for an unnamed or out-of-range layer.
    static const std::string& name(int layer);
    // Names a layer (0..31; others are refused with a log line). An empty name clears it.
    static void setName(int layer, std::string name);
    // The layer with this name, or the first unnamed user layer (8..31) named now; -1 when
    // all are taken (logged).
    static int add(const std::string& name);
    static void reset();
};

// Bit masks of layers (bit n = layer n), as the queries and cameras take them.
class LayerMask {
public:
    static constexpr uint32_t Everything = 0xFFFFFFFFu;
    static constexpr uint32_t Nothing = 0;

    // -1 when no layer has the name.
    static int nameToLayer(std::string_view name);
    static std::string layerToName(int layer) { return Layers::name(layer); }
    // The mask of the named layers; names no layer has add nothing.
    static uint32_t getMask(std::initializer_list<std::string_view> names);
    template <class... S>
    static uint32_t getMask(const S&... names) {
        return getMask({std::string_view(names)...});
    }
    static constexpr uint32_t of(int layer) { return layer >= 0 && layer < 32 ? (1u << layer) : 0u; }
};

// Which pairs of layers collide (symmetric; all pairs by default).
class CollisionMatrix {
public:
    CollisionMatrix() { reset(); }
    bool collides(int a, int b) const;
    void setCollides(int a, int b, bool on);
    // The layers layer a collides with.
    uint32_t mask(int a) const { return a >= 0 && a < 32 ? rows_[static_cast<size_t>(a)] : 0u; }
    // Sets a's row (and the matching bit of every other row, keeping the matrix symmetric).
    void setMask(int a, uint32_t mask);
    void reset() { rows_.fill(LayerMask::Everything); }
    // Bumped on every change (modules refilter their contacts when it moves).
    unsigned version() const { return version_; }

private:
    std::array<uint32_t, 32> rows_{};
    unsigned version_ = 0;
};

} // namespace engine

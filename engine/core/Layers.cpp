/*
 * Holds the one table of layer names and edits collision matrices. Adding and looking up names
 * share that table, where an empty string marks a free layer, and masks are built by looking up
 * each name. Matrix edits write both rows of a pair, so the order of the two layers does not
 * matter.
 */
#include "engine/core/Layers.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

// Built on the first call, so it is ready even for callers that run during static initialisation.
std::array<std::string, Layers::kCount>& names() {
    static std::array<std::string, Layers::kCount> n = [] {
        std::array<std::string, Layers::kCount> a;
        a[Layers::Default] = "Default";
        a[Layers::TransparentFX] = "TransparentFX";
        a[Layers::IgnoreRaycast] = "Ignore Raycast";
        a[Layers::Water] = "Water";
        a[Layers::UI] = "UI";
        return a;
    }();
    return n;
}

bool inRange(int layer) { return layer >= 0 && layer < Layers::kCount; }

} // namespace

const std::string& Layers::name(int layer) {
    // A static empty string gives the returned reference something lasting to point at.
    static const std::string none;
    return inRange(layer) ? names()[static_cast<size_t>(layer)] : none;
}

void Layers::setName(int layer, std::string name) {
    if (!inRange(layer)) {
        Log::error("Layers: no layer " + std::to_string(layer) + " (layers are 0 to 31)");
        return;
    }
    names()[static_cast<size_t>(layer)] = std::move(name);
}

// Adding a name twice gives the same layer: on a fresh table "Control" gets 8 both times. An empty
// name is refused because it would leave the slot looking free.
int Layers::add(const std::string& name) {
    if (name.empty()) return -1;
    if (int l = LayerMask::nameToLayer(name); l >= 0) return l;
    for (int l = kFirstUserLayer; l < kCount; ++l) {
        if (names()[static_cast<size_t>(l)].empty()) {
            names()[static_cast<size_t>(l)] = name;
            return l;
        }
    }
    Log::error("Layers: no free layer for " + name);
    return -1;
}

void Layers::reset() {
    auto& n = names();
    for (auto& s : n) s.clear();
    n[Default] = "Default";
    n[TransparentFX] = "TransparentFX";
    n[IgnoreRaycast] = "Ignore Raycast";
    n[Water] = "Water";
    n[UI] = "UI";
}

int LayerMask::nameToLayer(std::string_view name) {
    // Without this check an empty name would match the first unnamed slot, which is 3 on a fresh
    // table. If two layers share a name, the lowest wins.
    if (name.empty()) return -1;
    const auto& n = names();
    for (int l = 0; l < Layers::kCount; ++l)
        if (n[static_cast<size_t>(l)] == name) return l;
    return -1;
}

uint32_t LayerMask::getMask(std::initializer_list<std::string_view> list) {
    uint32_t m = 0;
    for (std::string_view s : list) m |= of(nameToLayer(s));
    return m;
}

bool CollisionMatrix::collides(int a, int b) const {
    if (!inRange(a) || !inRange(b)) return false;
    return (rows_[static_cast<size_t>(a)] >> b) & 1u;
}

void CollisionMatrix::setCollides(int a, int b, bool on) {
    if (!inRange(a) || !inRange(b)) return;
    auto bit = [on](uint32_t& row, int i) {
        if (on) row |= 1u << i;
        else row &= ~(1u << i);
    };
    bit(rows_[static_cast<size_t>(a)], b);
    bit(rows_[static_cast<size_t>(b)], a);
    ++version_;
}

// With a = 2 and mask = 1, row 2 keeps only bit 0, row 0 has bit 2 set, and the other rows lose
// bit 2. When b reaches a, both references are the same row and the same bit.
void CollisionMatrix::setMask(int a, uint32_t mask) {
    if (!inRange(a)) return;
    for (int b = 0; b < Layers::kCount; ++b) {
        bool on = (mask >> b) & 1u;
        uint32_t& ra = rows_[static_cast<size_t>(a)];
        uint32_t& rb = rows_[static_cast<size_t>(b)];
        if (on) { ra |= 1u << b; rb |= 1u << a; }
        else { ra &= ~(1u << b); rb &= ~(1u << a); }
    }
    ++version_;
}

} // namespace engine

/*
 * Keeps layer names in one process-wide list where a name's index is its value. Asking for the
 * value of an unknown name registers it, so first mention fixes drawing order: right after
 * reset(), value("UI") returns 1.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<std::string>& layers() {
    static std::vector<std::string> l{"Default"};
    return l;
}
} // namespace

int SortingLayers::add(const std::string& name) {
    auto& l = layers();
    auto it = std::find(l.begin(), l.end(), name);
    if (it != l.end()) return static_cast<int>(it - l.begin());
    l.push_back(name);
    return static_cast<int>(l.size()) - 1;
}
int SortingLayers::value(const std::string& name) { return add(name); }
std::string SortingLayers::name(int v) {
    auto& l = layers();
    // Out-of-range values, negative ones included, read as "Default".
    return (v >= 0 && v < static_cast<int>(l.size())) ? l[static_cast<size_t>(v)] : std::string("Default");
}
const std::vector<std::string>& SortingLayers::all() { return layers(); }
void SortingLayers::reset() { layers() = {"Default"}; }

} // namespace engine

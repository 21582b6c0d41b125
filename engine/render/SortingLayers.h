#pragma once
// Named sorting layers in drawing order ("Default" first); renderers on later layers draw
// over earlier ones whatever their order within the layer.
#include <string>
#include <vector>

namespace engine {

class SortingLayers {
public:
    // Appends a layer (no-op when it exists); returns its value.
    static int add(const std::string& name);
    // The layer's value; unknown names are added at the end.
    static int value(const std::string& name);
    static std::string name(int value);
    static const std::vector<std::string>& all();
    static void reset();  // back to "Default" only
};

} // namespace engine

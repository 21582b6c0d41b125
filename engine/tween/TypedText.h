#pragma once
// The text of a typing tween at a given progress: the end text typed over the start text,
// rich-text tags kept whole, optionally with scrambled characters where nothing is typed yet.
#include <string>
#include <vector>

namespace engine {

enum class ScrambleMode;

class TypedText {
public:
    TypedText(std::string end, bool richText, ScrambleMode mode, std::string customChars);

    void setStart(const std::string& start);
    // The text at progress t (0..1): floor(t * length) characters of the end text typed.
    std::string at(float t) const;
    int length() const { return visible_; }  // visible characters of the end text

private:
    struct Unit {
        std::string text;
        bool visible;
    };
    static std::vector<Unit> split(const std::string& s, bool rich);

    std::vector<Unit> end_;
    std::vector<Unit> start_;
    bool rich_;
    ScrambleMode mode_;
    std::string chars_;
    int visible_ = 0;
};

} // namespace engine

#pragma once
// One resume card: the applicant's picture, name and lines, and the tick and cross stamp
// marks (hidden until the card is judged).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/Lets_Hire/Resume.h"

namespace Quorvel_zizuVodazeze {

class Paper : public engine::Component {
public:
    Paper() = default;
    Paper(const Paper&) = default;
    QV_CLONABLE(Paper)
    // A card made from the template holds its own parts.
    void remapAfterClone(const std::function<engine::Object*(engine::Object*)>& remap) override;

    engine::Ref<engine::Image> _avatar;
    engine::Ref<engine::Text> _nameText;
    engine::Ref<engine::Text> _resumeText;
    engine::Ref<engine::GameObject> _tick;
    engine::Ref<engine::GameObject> _cross;

    void SetResume(const Resume& resume);
    // Shows the tick (accepted) or the cross (rejected).
    void Stamp(bool accepted);

    // "□ Age: 31", "□ Education: Masters Degree", "□ Languages: ...", "□ Skills: ..." on four lines.
    static std::string ResumeText(const Resume& resume);
    // Items separated by ", ", the last two by lastSeparator (" and ").
    static std::string JoinItems(const std::vector<std::string>& items, const std::string& lastSeparator);
    // The text with every "_" shown as a blank.
    static std::string Blank(std::string text);
};

} // namespace Quorvel_zizuVodazeze

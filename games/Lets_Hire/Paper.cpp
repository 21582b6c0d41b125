/*
 * Fills one resume card and marks its verdict. SetResume writes the picture and name and hands the
 * rest to ResumeText, which turns the education's enum name into readable words through Blank and
 * joins both lists through JoinItems. Each part is looked up through its reference and skipped
 * when absent, so a partly wired card still shows the rest.
 */
#include "games/Lets_Hire/Paper.h"

#include <algorithm>

#include "engine/ui/UIBehaviour.h"

namespace Quorvel_zizuVodazeze {

std::string Paper::Blank(std::string text) {
    std::replace(text.begin(), text.end(), '_', ' ');
    return text;
}

std::string Paper::JoinItems(const std::vector<std::string>& items, const std::string& lastSeparator) {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) {
        // With " and " as the last separator, three items give "A, B and C" and two give "A and
        // B"; one item or none adds no separator.
        if (i > 0) out += i + 1 == items.size() ? lastSeparator : ", ";
        out += items[i];
    }
    return out;
}

std::string Paper::ResumeText(const Resume& resume) {
    return "\xE2\x96\xA1 Age: " + std::to_string(resume.Age) + "\n\xE2\x96\xA1 Education: " +
           Blank(std::string(enumName(resume.Education))) + "\n\xE2\x96\xA1 Languages: " + JoinItems(resume.Languages, " and ") +
           "\n\xE2\x96\xA1 Skills: " + JoinItems(resume.SoftSkills, " and ");
}

void Paper::remapAfterClone(const std::function<engine::Object*(engine::Object*)>& remap) {
    engine::remapRef(_avatar, remap);
    engine::remapRef(_nameText, remap);
    engine::remapRef(_resumeText, remap);
    engine::remapRef(_tick, remap);
    engine::remapRef(_cross, remap);
}

void Paper::SetResume(const Resume& resume) {
    if (engine::Image* avatar = _avatar.get()) avatar->setSprite(resume.Picture);
    if (engine::Text* name = _nameText.get()) name->setText(resume.Name);
    if (engine::Text* text = _resumeText.get()) text->setText(ResumeText(resume));
}

void Paper::Stamp(bool accepted) {
    if (engine::GameObject* tick = _tick.get()) tick->setActive(accepted);
    if (engine::GameObject* cross = _cross.get()) cross->setActive(!accepted);
}

} // namespace Quorvel_zizuVodazeze

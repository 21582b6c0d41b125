/*
 * Holds one applicant as plain values, filled by the draws in ResumeData, shown by Paper and
 * compared with the criteria in CheckCirterias.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "games/Lets_Hire/EducationType.h"

namespace Quorvel_zizuVodazeze {

// One generated applicant.
struct Resume {
    std::string Name;
    int32_t Age = 0;
    engine::SpritePtr Picture;
    EducationType Education = EducationType::High_School;
    std::vector<std::string> Languages;
    std::vector<std::string> SoftSkills;
};

} // namespace Quorvel_zizuVodazeze

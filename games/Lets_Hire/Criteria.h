#pragma once
#include <string>
#include <vector>

#include "games/Lets_Hire/CriteriaType.h"

namespace Quorvel_zizuVodazeze {

// One hiring criterion: its kind and the required values.
struct Criteria {
    CriteriaType Type = CriteriaType::Age;
    std::vector<std::string> Content;
};

} // namespace Quorvel_zizuVodazeze

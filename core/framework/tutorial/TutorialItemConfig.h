#pragma once
// The options of one tutorial pop-up, built by the game for every pop-up it shows.
//
// Fill it by name, never by position:
//     Tutorial::TutorialItemConfig cfg{.IsContinueBtnVisible = true, .PopUpPositionState =
//         eTutorialPopUpPositionState::TOP, .HidingTime = 2.0f};
// (designated initialisers must follow the declaration order below; fields left out keep
// their defaults). The fields cannot be given in a row: the leading tag member accepts
// no value, so a positional list (whose order differs from one caller to the next) does not
// compile.
#include <string>

#include "core/models/eTutorialPopUpPositionState.h"
#include "engine/core/Math.h"

namespace Tutorial {

struct TutorialItemConfig {
    struct NamedFieldsOnly {
        bool operator==(const NamedFieldsOnly&) const = default;
    };
    [[no_unique_address]] NamedFieldsOnly namedFieldsOnly{};

    bool IsContinueBtnVisible = false;   // show the continue button
    bool IsSkipButtonVisible = false;    // show the skip button
    bool IsIndicatorVisible = false;     // show the pointing-hand indicator
    bool HasCustomItemPosition = false;  // move the hand indicator to IndicatorPosition
    // Target anchored position of the hand indicator inside the pop-up (x and y are used);
    // the zero vector leaves the indicator where the template put it.
    engine::Vec3 IndicatorPosition{};
    bool RotationByTween = false;        // carried; the pop-up does not read it
    eTutorialPopUpPositionState PopUpPositionState = eTutorialPopUpPositionState::TOP;
    float HidingTime = 0;                // seconds; above 0 the pop-up hides itself after this long
    bool HasCustomMessage = false;       // show CustomMessage instead of the item's text
    std::string CustomMessage{};

    bool operator==(const TutorialItemConfig&) const = default;
};

}  // namespace Tutorial

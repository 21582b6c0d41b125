#pragma once
// Builds the sign-in panel of a QAuthManager by code and fills the manager's panel fields:
// a full-screen panel on its own canvas (login and registration forms in one place, the
// login form in front; the two switch buttons above them; the password-reset form over
// both; Google, Apple and continue-anonymously buttons below; a back button), and the busy
// overlay on a canvas above every other one. Password inputs are masked; every input has a
// character limit; message lines show their text without rich-text interpretation.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class QAuthManager;

class QAuthPanelBuilder {
public:
    // Sorting orders of the panel's canvas and of the overlay's canvas.
    static constexpr int kPanelSortingOrder = 900;
    static constexpr int kBlockerSortingOrder = 1000;
    // Character limits of the inputs.
    static constexpr int kNameLimit = 40;
    static constexpr int kEmailLimit = 254;
    static constexpr int kPasswordLimit = 128;

    // Returns the root objects it made (the two canvases), children of the manager's object.
    static std::vector<engine::Ref<engine::GameObject>> build(QAuthManager& manager);
};

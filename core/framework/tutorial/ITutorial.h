#pragma once
// The operations every tutorial controller offers.
namespace Tutorial::Interfaces {

class ITutorial {
public:
    virtual ~ITutorial() = default;
    virtual void ClearTutorialComponentsList() = 0;
    virtual void OnClickSkipTutorial() = 0;
    virtual void DestroyTutorialController() = 0;
    virtual void ShowNextComponent() = 0;
    virtual void HideCurrentComponent() = 0;
};

} // namespace Tutorial::Interfaces

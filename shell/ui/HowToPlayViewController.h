#pragma once
// The how-to-play view: the game's video (its poster and progress stand in for the
// pictures) above image pages of the rules, a back button and a play button. Each time the
// view is shown it clears the video and fades its play button in.
#include <memory>
#include <string>
#include <vector>

#include "core/framework/BaseController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PagedCarousel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoImage.h"
#include "engine/video/VideoPlayer.h"

class HowToPlayViewController : public BaseController {
public:
    engine::Ref<engine::Button> howToPlayViewBackButton, howToPlayViewPlayButton;
    // The image pages: a picture and its caption each.
    std::vector<engine::SpritePtr> howToPlayViewSpriteList;
    std::vector<std::string> howToPlayViewCaptions;
    // Templates: a page (its "Picture" image shows the page's sprite, its "Caption" label the
    // caption) and the paged carousel, whose page dots are toggles in a toggle group.
    engine::Ref<engine::GameObject> scrollImagePrefab;
    engine::Ref<engine::PagedCarousel> scrollParentPrefab;
    // What initHowToPlayView built.
    engine::Ref<engine::PagedCarousel> scrollParent;
    engine::Ref<engine::RectTransform> scrollContentParent;
    engine::Ref<engine::ToggleGroup> scrollPaginationParent;
    std::vector<engine::Ref<engine::Image>> createdImages;
    std::vector<engine::Ref<engine::Toggle>> createdPagination;
    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::GameObject> videoPlayerParent;
    engine::Ref<engine::VideoImage> videoPlayerRenderTexture;

    void start() override;
    void onEnable() override;

    void onClickBack();
    void startGameFromHowToPlayView();
    void PlayVideo(std::shared_ptr<engine::VideoClip> clip);
    void ResetVideo();
    void ClearOutRenderTexture(engine::VideoImage* renderTexture);
    void initHowToPlayView();
};

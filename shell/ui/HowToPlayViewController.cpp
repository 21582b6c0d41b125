/*
 * Runs the how-to-play view: start wires the buttons, and each enabling clears the video and fades
 * the play button in. PlayVideo has to come after the view is enabled, or ResetVideo would take
 * its clip away again. initHowToPlayView builds the carousel from the sprite and caption lists,
 * which must be filled before it is called. Going back and starting the game both go through the
 * shell manager.
 */
#include "shell/ui/HowToPlayViewController.h"

#include "cloud/analytics/QEventManager.h"
#include "core/QManagers.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "shell/ui/QUIManager.h"

using namespace engine;

namespace {

// Both buttons share this binding: the member pointer is the action, called through a Ref so that
// a click does nothing once the controller is gone. An unset button is logged and left unbound.
void wire(HowToPlayViewController& c, const Ref<Button>& button, const char* name, void (HowToPlayViewController::*action)()) {
    Button* b = button.get();
    if (!b) {
        Log::info(std::string("Howtoplay view ") + name + " button is empty, check inspector.");
        return;
    }
    Ref<HowToPlayViewController> self(&c);
    b->onClick.add(&c, [self, action] { self.with([action](HowToPlayViewController& v) { (v.*action)(); }); });
}

} // namespace

void HowToPlayViewController::start() {
    wire(*this, howToPlayViewBackButton, "howToPlayViewBackButton", &HowToPlayViewController::onClickBack);
    wire(*this, howToPlayViewPlayButton, "howToPlayViewPlayButton", &HowToPlayViewController::startGameFromHowToPlayView);
}

void HowToPlayViewController::onEnable() {
    ResetVideo();
    QUIManager::fadeInPlayButton(howToPlayViewPlayButton.get());
}

void HowToPlayViewController::onClickBack() {
    QUIManager* ui = QManagers::QUIM.get();
    if (!ui) return;
    ui->setStateOfViewParent(ui->howToPlayViewParent.get(), false, false);
    if (QEventManager* events = QManagers::QEVM.get())
        events->FireHowToPlayViewEvent(eFireHowToPlayEventType::GO_BACK, ui->selectedGameForInfoViewModel.gameId);
}

void HowToPlayViewController::startGameFromHowToPlayView() {
    if (QUIManager* ui = QManagers::QUIM.get()) ui->startGameFromHowToPlayViewComponent();
}

void HowToPlayViewController::PlayVideo(std::shared_ptr<VideoClip> clip) {
    if (GameObject* parent = videoPlayerParent.get()) parent->setActive(true);
    VideoPlayer* player = videoPlayer.get();
    if (!player) return;
    // The old clip is removed and the player switched off and on before the new one goes in, so
    // that nothing of the former clip is carried over. The player ends up enabled whatever its
    // state was.
    player->setClip(nullptr);
    player->setEnabled(false);
    player->setEnabled(true);
    player->setClip(std::move(clip));
    player->play();
}

void HowToPlayViewController::ResetVideo() {
    ClearOutRenderTexture(videoPlayerRenderTexture.get());
    if (VideoPlayer* player = videoPlayer.get()) player->setClip(nullptr);
    if (GameObject* parent = videoPlayerParent.get()) parent->setActive(false);
}

void HowToPlayViewController::ClearOutRenderTexture(VideoImage* renderTexture) {
    if (renderTexture) renderTexture->clear();
}

void HowToPlayViewController::initHowToPlayView() {
    // A former build goes first, so a second call replaces the pages instead of adding to them.
    // Without a carousel template the view is left with none.
    if (PagedCarousel* old = scrollParent.get()) GameObject::destroy(old->gameObject());
    scrollParent.reset();
    scrollContentParent.reset();
    scrollPaginationParent.reset();
    createdImages.clear();
    createdPagination.clear();
    PagedCarousel* templ = scrollParentPrefab.get();
    if (!templ) return;

    GameObject* made = GameObject::instantiate(*templ->gameObject(), gameObject());
    made->setActive(true);
    made->setSiblingIndex(0);
    PagedCarousel* carousel = made->getComponent<PagedCarousel>();
    scrollParent = carousel;
    scrollContentParent = carousel->content;
    if (RectTransform* dots = carousel->pageDots.get()) {
        ToggleGroup* group = dots->getComponent<ToggleGroup>();
        if (!group) group = dots->gameObject()->addComponent<ToggleGroup>();
        scrollPaginationParent = group;
    }

    GameObject* page = scrollImagePrefab.get();
    // The sprites set the number of pages: 3 sprites with 2 captions give 3 pages, the last one
    // keeping the template's caption text.
    for (size_t i = 0; page && i < howToPlayViewSpriteList.size(); ++i) {
        GameObject* p = GameObject::instantiate(*page, carousel->content->gameObject());
        p->setActive(true);
        if (GameObject* pic = p->findChild("Picture"))
            if (auto* img = pic->getComponent<Image>()) {
                img->setSprite(howToPlayViewSpriteList[i]);
                createdImages.emplace_back(img);
            }
        if (GameObject* cap = p->findChild("Caption"))
            if (auto* t = cap->getComponent<Text>(); t && i < howToPlayViewCaptions.size()) t->setText(howToPlayViewCaptions[i]);
    }
    // The carousel joins a page dot (a toggle of its group) to each page.
    UISystem::updateLayout();
    // Rebuilt only after the layout update, so that the new pages have their sizes; the dots are
    // collected last because they belong to the rebuilt pages.
    carousel->rebuild();
    carousel->goToPage(0, false);
    if (RectTransform* dots = carousel->pageDots.get())
        for (auto& d : dots->gameObject()->children())
            if (auto* t = d->getComponent<Toggle>()) createdPagination.emplace_back(t);
}

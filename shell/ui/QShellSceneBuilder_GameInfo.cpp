// The game info view (cover, title, tags, description, scores, the enjoyed toggle, how to
// play and play) and the how-to-play view (video, image pages, play).
#include <string>

#include "core/audio/GameTagController.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/video/VideoImage.h"
#include "engine/video/VideoPlayer.h"
#include "shell/ui/HowToPlayViewController.h"
#include "shell/ui/QShellArt.h"
#include "shell/ui/QShellBuildKit.h"
#include "shell/ui/QShellSceneBuilder.h"

using namespace engine;
using namespace QShellBuildKit;

namespace {

// A score card: a caption above a value.
void statCard(GameObject* parent, const std::string& name, float x, const std::string& caption, Ref<Text>& captionOut,
              Ref<Text>& valueOut) {
    // x is the card's centre relative to the view's centre. The two labels are returned through
    // the reference parameters, so the caller can store them in manager fields or drop them.
    Image* c = card(parent, name, L::infoStatSize);
    atTop(c->rectTransform(), L::infoStatsTop, L::infoStatSize, x);
    Text* cap = fittedLabel(c->gameObject(), "Caption", caption, 30, 20, P::muted, TextAnchor::MiddleCenter, {440, 60});
    atTop(cap->rectTransform(), 30, {440, 60});
    Text* value = fittedLabel(c->gameObject(), "Value", "", 60, 30, P::ink, TextAnchor::MiddleCenter, {440, 90});
    // The caption covers 30 to 90 and the value 92 to 182 of the card's 200. The value starts
    // empty, to be filled once a game is chosen.
    atTop(value->rectTransform(), 92, {440, 90});
    value->setBold(true);
    captionOut = cap;
    valueOut = value;
}

// Builds one chip under the templates object. Its fixed parts take 86 units: 12 and 20 of padding,
// the 44 icon and a gap of 10. A name 120 wide therefore needs a chip of 206.
GameTagController* tagTemplate(GameObject* templates) {
    Image* chip = UI::panel(templates, "GameTag", P::primarySoft, 32, {300, L::tagChipHeight});
    chip->raycastTarget = false;
    auto* row = chip->gameObject()->addComponent<HorizontalLayoutGroup>();
    row->padding = {12, 20, 0, 0};
    row->spacing = 10;
    row->childAlignment = TextAnchor::MiddleLeft;
    // Width is controlled so that the text takes the room its name needs; height is not, so the
    // icon keeps its 44 and the text its 50.
    row->childControlWidth = true;
    row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    Image* icon = UI::image(chip->gameObject(), "Icon", Color::white(), nullptr, {L::tagIconSize, L::tagIconSize});
    icon->raycastTarget = false;
    auto* iconSize = icon->gameObject()->addComponent<LayoutElement>();
    // The row controls widths and the icon has no sprite yet, so its width is pinned here. An
    // equal minimum and preferred width stops it from shrinking when the name is long.
    iconSize->minWidthValue = iconSize->preferredWidthValue = L::tagIconSize;
    Text* text = fittedLabel(chip->gameObject(), "Text", "", L::tagTextSize, 16, P::primary, TextAnchor::MiddleLeft, {200, 50});
    // A second line would not fit the 64 high chip.
    text->setWrap(false);
    text->setBold(true);
    auto* tag = chip->gameObject()->addComponent<GameTagController>();
    tag->tmTagName = text;
    tag->tagIconImage = icon;
    return tag;
}

} // namespace

// Lays out the view once, with no game's data in it: cover, name, description and scores start
// blank, and the manager keeps references to them so that the same view can serve whichever game
// is opened.
void QShellSceneBuilder::buildGameInfoView(QUIManager& m, GameObject* parent, GameObject* templates) {
    RectTransform* viewRt = page(parent, "GameInfoView");
    GameObject* view = viewRt->gameObject();
    m.gameInfoViewParent = view;
    m.gameInfoViewBackButton = backButton(view, "GameInfoBackButton");

    Image* cover = UI::image(view, "Cover", P::button, nullptr, L::infoCoverSize);
    atTop(cover->rectTransform(), L::infoCoverTop, L::infoCoverSize);
    cover->raycastTarget = false;
    m.GameInfoViewGameImage = cover;

    Text* name = fittedLabel(view, "Name", "", L::infoTitleSize, 40, P::ink, TextAnchor::MiddleLeft, {980, 90});
    atTop(name->rectTransform(), L::infoTitleTop, {980, 90});
    name->setBold(true);
    // The name has one line only. Its box ends at 750 + 90 = 840, just above the tags at 850, so a
    // wrapped name would run into them.
    name->setWrap(false);
    m.gameInfoViewName = name;

    RectTransform* tags = UI::object(view, "Tags", {980, L::tagChipHeight});
    atTop(tags, L::infoTagsTop, {980, L::tagChipHeight});
    auto* row = tags->gameObject()->addComponent<HorizontalLayoutGroup>();
    row->spacing = 14;
    row->childAlignment = TextAnchor::MiddleLeft;
    // Lets each chip be as wide as its own content. With no forced expansion, the chips stay
    // packed to the left, 14 apart, instead of spreading over the 980.
    row->childControlWidth = true;
    row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    // The three parts needed to show a game's tags: the row that receives the chips, the chip to
    // copy and the icons to put on them.
    m.gameInfoViewTagParent = tags->gameObject();
    m.gameTagInstance = tagTemplate(templates);
    m.gameTagIcons = QShellArt::tagIcons();

    Text* description = fittedLabel(view, "Description", "", L::infoDescriptionSize, 24, P::muted, TextAnchor::UpperLeft,
                                    {980, L::infoDescriptionHeight});
    atTop(description->rectTransform(), L::infoDescriptionTop, {980, L::infoDescriptionHeight});
    m.gameInfoViewDescription = description;

    // This caption is fixed, so its reference is dropped after the call. The second card's caption
    // starts empty and is kept in the manager, because it depends on which statistic is shown.
    Ref<Text> highCaption;
    statCard(view, "HighScore", -250, "High score", highCaption, m.gameInfoHighestScore);
    // With centres at -250 and 250 and a width of 480, the cards cover -490 to -10 and 10 to 490:
    // a gap of 20 and a total of 980, in line with the cover.
    statCard(view, "BestStat", 250, "", m.gameInfoViewBestStatDescription, m.gameInfoViewBestStat);

    Image* enjoy = card(view, "Enjoy", {980, L::infoEnjoyHeight});
    atTop(enjoy->rectTransform(), L::infoEnjoyTop, {980, L::infoEnjoyHeight});
    Text* question = label(enjoy->gameObject(), "Question", "Did you enjoy this game?", 38, P::ink);
    // The question covers 40 to 800 of the 980 wide card. The heart is anchored to the right edge
    // and covers 840 to 940, so 40 units remain between them.
    engine::UI::place(question->rectTransform(), {0, 0.5f}, {0, 0.5f}, {40, 0}, {760, 80}, {0, 0.5f});
    // Must be loaded before the heart is created, which takes entry 0 as its first picture.
    m.didYouEnjoyButtonSprites = QShellArt::enjoyedSprites();
    Image* heart = UI::image(enjoy->gameObject(), "EnjoyButton", Color::white(), m.didYouEnjoyButtonSprites[0],
                             {L::enjoyButtonSize, L::enjoyButtonSize});
    engine::UI::place(heart->rectTransform(), {1, 0.5f}, {1, 0.5f}, {-40, 0}, {L::enjoyButtonSize, L::enjoyButtonSize}, {1, 0.5f});
    auto* heartButton = heart->gameObject()->addComponent<Button>();
    heartButton->targetGraphic = Ref<Graphic>(heart);
    // The field is a list, so the button is appended and does not replace one that is already
    // there.
    m.didYouEnjoyButtons.emplace_back(heartButton);

    Button* howTo = button(view, "GameInfoHowToPlayButton", "How to play", L::halfButtonSize, P::button, P::ink);
    // Centres at -255 and 255 with a width of 470 leave 40 between the two buttons and put their
    // outer edges at -490 and 490, level with the cards above.
    atBottom(howTo->rectTransform(), L::bottomButtonsBottom, L::halfButtonSize, -255);
    // Only the reference is stored here; no click handler is bound to this button or to Play.
    m.gameInfoViewHowToPlayButton = howTo;
    Button* play = button(view, "GameInfoPlayButton", "Play", L::halfButtonSize, P::primary, P::white);
    atBottom(play->rectTransform(), L::bottomButtonsBottom, L::halfButtonSize, 255);
    m.gameInfoViewPlayButton = play;
    // Hidden only once it is complete. The order is less strict than in buildHowToPlayView, since
    // no controller that resets on showing is added to this view.
    view->setActive(false);
}

// The manager receives just the view and its controller; the video, pages and buttons go to the
// controller. Page templates are placed under templates, not in the view, so they stay out of
// sight until copied.
void QShellSceneBuilder::buildHowToPlayView(QUIManager& m, GameObject* parent, GameObject* templates) {
    RectTransform* viewRt = page(parent, "HowToPlayView");
    GameObject* view = viewRt->gameObject();
    m.howToPlayViewParent = view;
    view->setActive(false);  // before the controller: it resets whenever the view shows
    // Added while the view is inactive, so every field assigned below is in place before the view
    // is first shown.
    auto* c = view->addComponent<HowToPlayViewController>();
    m.HowToPlayViewController = c;
    c->howToPlayViewBackButton = backButton(view, "HowToPlayBackButton");

    Text* title = label(view, "Title", "How to play", 56, P::ink, TextAnchor::MiddleCenter, {600, 90});
    atTop(title->rectTransform(), L::howToPlayTitleTop, {600, 90});
    title->setBold(true);

    // The video: the player and its picture.
    Image* frame = UI::panel(view, "VideoPlayer", P::ink, 24, L::videoSize);
    atTop(frame->rectTransform(), L::videoTop, L::videoSize);
    frame->raycastTarget = false;
    // The frame holds the player as well as the picture, so switching this one object shows or
    // hides both.
    c->videoPlayerParent = frame->gameObject();
    auto* player = frame->gameObject()->addComponent<VideoPlayer>();
    c->videoPlayer = player;
    RectTransform* pictureRt = UI::object(frame->gameObject(), "Picture");
    pictureRt->stretchToParent();
    auto* picture = pictureRt->gameObject()->addComponent<VideoImage>();
    // Links the picture to the player on its parent. Without it the picture would have no source
    // for its frames.
    picture->player = player;
    picture->raycastTarget = false;
    c->videoPlayerRenderTexture = picture;
    // Starts hidden, as no video has been chosen at this point.
    frame->gameObject()->setActive(false);

    // The image pages: a carousel template (copied as the view's first child) and a page.
    PagedCarousel* carousel = UI::carousel(templates, "HowToPlayPages", L::pagesSize);
    // Placing the template also places its copies: the offset counts from the top of whichever
    // parent a copy gets, so inside the view the pages start 860 down.
    atTop(carousel->rectTransform(), L::pagesTop, L::pagesSize);
    c->scrollParentPrefab = carousel;
    Image* pageCard = card(templates, "HowToPlayPage", L::pagesSize);
    // Neither the page nor its picture takes pointer hits, so a drag that starts on them is left
    // to the carousel.
    pageCard->raycastTarget = false;
    Image* picturePage = UI::image(pageCard->gameObject(), "Picture", Color::white(), nullptr, {L::pagePictureSize, L::pagePictureSize});
    atTop(picturePage->rectTransform(), 70, {L::pagePictureSize, L::pagePictureSize});
    // The box is square, so a picture of another shape is fitted inside it: one that is 600 x 300
    // shows at 300 x 150 instead of being stretched.
    picturePage->setPreserveAspect(true);
    picturePage->raycastTarget = false;
    Text* caption = fittedLabel(pageCard->gameObject(), "Caption", "", 40, 26, P::ink, TextAnchor::UpperCenter, {860, 240});
    // The picture ends at 70 + 300 = 370 and the caption covers 420 to 660, within the page's 700.
    atTop(caption->rectTransform(), 420, {860, 240});
    caption->setWrap(true);
    c->scrollImagePrefab = pageCard->gameObject();
    // Two parallel lists: entry i of the captions belongs to entry i of the pictures. Add to both
    // together, or captions end up under the wrong pictures.
    for (const auto& p : QShellArt::howToPlayPages()) {
        c->howToPlayViewSpriteList.push_back(p.picture);
        c->howToPlayViewCaptions.push_back(p.caption);
    }

    Button* play = button(view, "HowToPlayPlayButton", "Play", L::wideButtonSize, P::primary, P::white);
    // The button's top is 60 + 140 = 200 above the bottom edge, or 1720 from the top at the
    // reference height, well below the pages' end at 1560.
    atBottom(play->rectTransform(), L::bottomButtonsBottom, L::wideButtonSize);
    c->howToPlayViewPlayButton = play;
}

// The Workouts tab (difficulty switch and the two lists), the workout card (the lists'
// template and the Home view's suggestion), the workout landing and info views with the
// run's progress bar, the leave question, the completed panel and QWorkoutManager.
#include <array>
#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "shell/progress/QWorkoutManager.h"
#include "shell/ui/QShellArt.h"
#include "shell/ui/QShellBuildKit.h"
#include "shell/ui/QShellSceneBuilder.h"
#include "shell/ui/WorkoutCategoryFilterButton.h"
#include "shell/ui/WorkoutInfoViewIncludedGameController.h"
#include "shell/ui/WorkoutSelectorController.h"

using namespace engine;
using namespace QShellBuildKit;

namespace {

// Builds the workout screens as object trees with mostly empty texts and pictures, and stores the
// parts in QUIManager and QWorkoutManager, which reach them through those members. The difficulty
// table drives both the switch and the lists, so the two stay in step. The workout card is built
// by one method for two uses, the lists' template and the Home view's suggestion. Home takes its
// icon template from the card template stored here, so buildWorkoutsView has to run before
// buildHomeView or the suggestion gets a null icon template. The landing view, info view and both
// dialogs end inactive, and code that shows them must activate them.
struct DifficultySpec {
    eWorkoutDifficulty difficulty;
    const char* caption;
};
// Keep the entries in the order of the enum's values. The buttons report the enum value when
// clicked, while the buttons and lists are stored in the order of this table.
constexpr std::array<DifficultySpec, 2> kDifficulties{{
    {eWorkoutDifficulty::CASUAL, "Casual"},
    {eWorkoutDifficulty::ADVANCED, "Advanced"},
}};

// The completed panel's animation: the star springs in while the card fades in, and all of
// it fades out at the end.
constexpr float kCompletedSeconds = 2.5f;

// An icon template: a rounded frame whose first child is the image of the small icon.
GameObject* iconTemplate(GameObject* templates, const std::string& name, float size) {
    // The corner radius follows the size: a frame of 100 gets a radius of 22, and its picture is
    // 92 wide, which leaves a rim of 4 on each side.
    Image* frame = UI::panel(templates, name, P::page, size * 0.22f, {size, size});
    // Neither frame nor picture takes raycasts, so a press or drag that starts on an icon goes to
    // what lies behind it.
    frame->raycastTarget = false;
    Image* icon = UI::image(frame->gameObject(), "Icon", Color::white(), nullptr, {size - 8, size - 8});
    icon->raycastTarget = false;
    return frame->gameObject();
}

// A horizontal row that lays its children out left to right at their own sizes.
HorizontalLayoutGroup* rowLayout(GameObject* go, float spacing, TextAnchor align = TextAnchor::MiddleLeft) {
    auto* row = go->addComponent<HorizontalLayoutGroup>();
    row->spacing = spacing;
    row->childAlignment = align;
    // Control and expansion are both off; with either on, the layout could stretch the icons or
    // cards to fill the row.
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    return row;
}

// The text sits at the bottom of its box, close to the content it heads, and any spare height
// falls above it.
Text* sectionTitle(GameObject* parent, const std::string& name, const std::string& text) {
    Text* t = label(parent, name, text, L::sectionTitleSize, P::ink, TextAnchor::LowerLeft, {1000, L::sectionTitleHeight});
    t->setBold(true);
    return t;
}

} // namespace

// Builds a card under any parent and returns its controller, which the caller has to store. The
// icon prefab is just kept and not read here, so it may be null, as it is when Home finds no
// template.
WorkoutSelectorController* QShellSceneBuilder::buildWorkoutCard(GameObject* parent, const std::string& name, GameObject* iconPrefab) {
    const float w = 1000;
    Image* bg = card(parent, name, {w, L::workoutCardHeight});
    auto* b = bg->gameObject()->addComponent<Button>();
    b->targetGraphic = Ref<Graphic>(bg);
    auto* c = bg->gameObject()->addComponent<WorkoutSelectorController>();
    c->workoutSelectorButton = b;
    c->WorkoutGameIconPrefab = iconPrefab;
    // The first icon is used below as the starting status picture, so this list must not be empty.
    c->lastPlayedStatusIcons = QShellArt::lastPlayedStatusIcons();

    Image* picture = UI::image(bg->gameObject(), "Picture", P::button, nullptr, L::workoutPictureSize);
    atTopLeft(picture->rectTransform(), L::workoutCardPadding, L::workoutCardPadding, L::workoutPictureSize);
    picture->raycastTarget = false;
    c->workoutImage = picture;

    // The w used here is also the card's width, so the text ends one padding before the right
    // edge. The name box spans 28 to 132 and the description 136 to 228.
    const float textWidth = w - L::workoutCardTextLeft - L::workoutCardPadding;
    Text* title = fittedLabel(bg->gameObject(), "Name", "", L::workoutCardTitleSize, 28, P::ink, TextAnchor::UpperLeft, {textWidth, 104});
    atTopLeft(title->rectTransform(), L::workoutCardTextLeft, 28, {textWidth, 104});
    title->setBold(true);
    c->workoutName = title;
    Text* description = fittedLabel(bg->gameObject(), "ShortDescription", "", L::workoutCardDescriptionSize, 22, P::muted,
                                    TextAnchor::UpperLeft, {textWidth, 92});
    atTopLeft(description->rectTransform(), L::workoutCardTextLeft, 136, {textWidth, 92});
    c->workoutShortDescription = description;

    // The games' icons: a strip that scrolls sideways.
    const float stripWidth = w - 2 * L::workoutCardPadding;
    RectTransform* strip = nullptr;
    // The call hands back the moving content through strip. Icons belong under that content, not
    // under the scroll view itself.
    ScrollRect* icons = UI::scrollView(bg->gameObject(), "GameIcons", {stripWidth, L::workoutIconStripHeight}, true, false, &strip);
    atTopLeft(icons->rectTransform(), L::workoutCardPadding, L::workoutIconStripTop, {stripWidth, L::workoutIconStripHeight});
    rowLayout(strip->gameObject(), L::workoutIconSpacing);
    // The strip grows with the number of icons, and that growth is what gives the view something
    // to scroll.
    strip->gameObject()->addComponent<ContentSizeFitter>()->horizontalFit = FitMode::PreferredSize;
    // Both objects are kept: the content to put icons into, and the scroll view around it.
    c->workoutGameIconContentParent = strip;
    c->workoutGameIconScrollViewParent = icons;

    // The footer: how often to repeat it, and when it was last played.
    Image* footer = UI::panel(bg->gameObject(), "Footer", P::page, 24, {stripWidth, L::workoutCardFooterHeight});
    atTopLeft(footer->rectTransform(), L::workoutCardPadding, L::workoutCardFooterTop, {stripWidth, L::workoutCardFooterHeight});
    footer->raycastTarget = false;
    // The caption spans 24 to 224 from the left and the interval 236 to 386. The last-played group
    // is laid out from the right end, so a wider interval box eats into the gap between them.
    Text* repeatCaption = label(footer->gameObject(), "RepeatCaption", "Repeat every", L::workoutCardFooterSize, P::muted);
    engine::UI::place(repeatCaption->rectTransform(), {0, 0.5f}, {0, 0.5f}, {24, 0}, {200, 60}, {0, 0.5f});
    repeatCaption->setWrap(false);
    Text* repeat = label(footer->gameObject(), "RepeatInterval", "", L::workoutCardFooterSize, P::ink);
    engine::UI::place(repeat->rectTransform(), {0, 0.5f}, {0, 0.5f}, {236, 0}, {150, 60}, {0, 0.5f});
    repeat->setBold(true);
    repeat->setWrap(false);
    c->repeatIntervalText = repeat;

    // A parent for the icon and its text, so that both are shown or hidden with one call.
    RectTransform* lastPlayed = UI::object(footer->gameObject(), "LastPlayed", {520, L::workoutCardFooterHeight});
    engine::UI::place(lastPlayed, {1, 0.5f}, {1, 0.5f}, {-16, 0}, {520, L::workoutCardFooterHeight}, {1, 0.5f});
    Image* status = UI::image(lastPlayed->gameObject(), "StatusIcon", Color::white(), c->lastPlayedStatusIcons[0],
                              {L::statusIconSize, L::statusIconSize});
    engine::UI::place(status->rectTransform(), {0, 0.5f}, {0, 0.5f}, {0, 0}, {L::statusIconSize, L::statusIconSize}, {0, 0.5f});
    status->raycastTarget = false;
    Text* when = fittedLabel(lastPlayed->gameObject(), "LastPlayedText", "", L::workoutCardFooterSize, 20, P::ink,
                             TextAnchor::MiddleLeft, {450, 60});
    // The text starts 14 after the icon, so it follows a change of the icon's size.
    engine::UI::place(when->rectTransform(), {0, 0.5f}, {0, 0.5f}, {L::statusIconSize + 14, 0}, {450, 60}, {0, 0.5f});
    when->setWrap(false);
    c->lastPlayedPanel = lastPlayed->gameObject();
    c->lastPlayedText = when;
    c->lastPlayedIcon = status;
    // Starts hidden, so a card shows no last-played line until code fills in the text and
    // activates this panel.
    lastPlayed->gameObject()->setActive(false);
    return c;
}

// Fills the Workouts tab and also makes the two templates that its cards come from. Those go under
// the templates object, so they do not appear in the lists.
void QShellSceneBuilder::buildWorkoutsView(QUIManager& m, GameObject* view, GameObject* templates) {
    header(view, "Workouts", "Sets of games for every day");

    // The difficulty switch: two buttons that overlap; the selected one lies on top.
    RectTransform* switcher = UI::object(view, "WorkoutDifficulty", {1080, L::difficultyButtonSize.y});
    engine::UI::place(switcher, {0, 1}, {1, 1}, {0, -L::difficultyTop}, {0, L::difficultyButtonSize.y}, {0.5f, 1});
    // Each button moves this far from the middle. With buttons 500 wide and an overlap of 40 the
    // shift is 230, so they span -480 to 20 and -20 to 480 and share the middle 40.
    const float shift = (L::difficultyButtonSize.x - L::difficultyOverlap) / 2;
    // The colours are in the sprites themselves, so the images below are tinted white, which
    // leaves them unchanged.
    SpritePtr normal = SpriteFactory::roundedRect(55, P::primarySoft);
    SpritePtr selected = SpriteFactory::roundedRect(55, P::primary);
    for (const DifficultySpec& d : kDifficulties) {
        const int index = static_cast<int>(d.difficulty);
        Image* bg = UI::image(switcher->gameObject(), std::string("Difficulty_") + std::string(enumName(d.difficulty)), Color::white(),
                              normal, L::difficultyButtonSize);
        bg->setType(ImageType::Sliced);
        // Value 0 goes left and any other value right, so a third difficulty would land on top of
        // the second.
        bg->rectTransform()->setAnchoredPosition({index == 0 ? -shift : shift, 0});
        auto* b = bg->gameObject()->addComponent<Button>();
        b->targetGraphic = Ref<Graphic>(bg);
        // The state is shown by swapping sprites, so the button's own tinting is off and cannot
        // colour over them.
        b->transition = Transition::None;
        Text* t = label(bg->gameObject(), "Text", d.caption, L::difficultyTextSize, P::primary, TextAnchor::MiddleCenter);
        t->rectTransform()->stretchToParent();
        t->setBold(true);
        t->setWrap(false);
        auto* filter = bg->gameObject()->addComponent<WorkoutCategoryFilterButton>();
        filter->button = b;
        filter->buttonText = t;
        filter->normalBG = normal;
        filter->selectedBG = selected;
        filter->normalColor = P::primary;
        filter->selectedColor = P::white;
        // Sets just the flag for the button with value 0. The image and text above still start
        // with the normal sprite and colour.
        filter->isSelected = index == 0;
        m.workoutDifficultyControlButtons.emplace_back(filter);
        // The index is copied into the handler, since the loop variable is gone by the time of a
        // click.
        bind(b, &m, [index](QUIManager& ui) { ui.onChangeWorkoutDifficultyButtonClicked(index); });
    }

    // One list per difficulty; the casual one shows first.
    for (const DifficultySpec& d : kDifficulties) {
        // Each pass adds one entry to all three lists, so the same position in each means the same
        // difficulty. Adding to one alone would break that pairing.
        RectTransform* content = nullptr;
        ScrollRect* list =
            verticalList(view, std::string("Workouts_") + std::string(enumName(d.difficulty)), L::workoutListTop, L::cardSpacing, &content);
        list->gameObject()->setActive(d.difficulty == eWorkoutDifficulty::CASUAL);
        m.workoutViewScrollContainers.emplace_back(list->gameObject());
        m.workoutViewScrollContentParents.emplace_back(content);
        m.WorkoutScrollRects.emplace_back(list);
    }

    // The icon template comes first because the card template stores a pointer to it.
    GameObject* icon = iconTemplate(templates, "WorkoutGameIcon", L::workoutIconSize);
    m.workoutSelectorController = buildWorkoutCard(templates, "WorkoutCard", icon);
}

// Builds the page that presents a workout before it starts: a scrolling body with the start button
// fixed below. The back and start buttons are stored without click handlers here.
void QShellSceneBuilder::buildWorkoutLandingView(QUIManager& m, GameObject* parent, GameObject* templates) {
    RectTransform* viewRt = page(parent, "WorkoutLandingView");
    GameObject* view = viewRt->gameObject();
    m.workoutLandingViewParent = view;
    m.workoutLandingViewBackButton = backButton(view, "WorkoutLandingBackButton");

    RectTransform* content = nullptr;
    ScrollRect* body = verticalList(view, "Body", L::landingBodyTop, 30, &content);
    // Replaces the list's default placement to keep a band free at the bottom, where the start
    // button lies outside the scrolling part.
    inset(body->rectTransform(), 0, L::landingBodyTop, 0, L::landingBodyBottom);
    GameObject* list = content->gameObject();

    // The head: logo, name and main category.
    RectTransform* head = UI::object(list, "Head", {1000, L::landingLogoSize + 20});
    Image* logo = UI::image(head->gameObject(), "Logo", Color::white(), nullptr, {L::landingLogoSize, L::landingLogoSize});
    engine::UI::place(logo->rectTransform(), {0, 0.5f}, {0, 0.5f}, {10, 0}, {L::landingLogoSize, L::landingLogoSize}, {0, 0.5f});
    logo->raycastTarget = false;
    // A logo that is not square keeps its proportions inside the square box.
    logo->setPreserveAspect(true);
    m.workoutLandingViewLogoImage = logo;
    // The text starts 40 after the logo's width and ends 10 before the right edge. With a logo of
    // 240 it starts at 280, is 710 wide and ends at 990.
    const float headText = 1000 - L::landingLogoSize - 50;
    Text* name = fittedLabel(head->gameObject(), "Name", "", L::landingTitleSize, 36, P::ink, TextAnchor::LowerLeft, {headText, 140});
    atTopLeft(name->rectTransform(), L::landingLogoSize + 40, 10, {headText, 140});
    name->setBold(true);
    m.workoutLandingViewWorkoutName = name;
    Text* category = label(head->gameObject(), "MainCategory", "", L::landingTextSize, P::primary, TextAnchor::MiddleLeft, {headText, 60});
    atTopLeft(category->rectTransform(), L::landingLogoSize + 40, 156, {headText, 60});
    category->setBold(true);
    m.workoutLandingViewMainCategory = category;

    Image* about = card(list, "About", {1000, 250});
    // The card has a fixed height, so the box of 920 by 210 is all the room a long description
    // gets. It leaves 40 at each side, 22 above and 18 below.
    Text* description = fittedLabel(about->gameObject(), "Description", "", L::landingTextSize, 24, P::muted, TextAnchor::UpperLeft,
                                    {920, 210});
    atTopLeft(description->rectTransform(), 40, 22, {920, 210});
    m.workoutLandingViewLongDescription = description;

    // How many games and how long.
    RectTransform* stats = UI::object(list, "Stats", {1000, L::landingStatSize.y});
    // The gap is whatever two cards leave of the 1000. Cards 480 wide give a gap of 40, and
    // together they fill the row exactly.
    rowLayout(stats->gameObject(), 1000 - 2 * L::landingStatSize.x, TextAnchor::MiddleCenter);
    // The last parameter is a reference to the manager's own member, so the helper stores the new
    // value label there directly. It captures local variables by reference and must not be kept
    // beyond this method.
    auto stat = [&](const std::string& statName, const std::string& caption, Ref<Text>& value) {
        Image* c = card(stats->gameObject(), statName, L::landingStatSize);
        Text* cap = label(c->gameObject(), "Caption", caption, 30, P::muted, TextAnchor::MiddleCenter, {430, 50});
        atTop(cap->rectTransform(), 20, {430, 50});
        Text* v = fittedLabel(c->gameObject(), "Value", "", 52, 30, P::ink, TextAnchor::MiddleCenter, {430, 70});
        atTop(v->rectTransform(), 66, {430, 70});
        v->setBold(true);
        value = v;
    };
    stat("Games", "In this workout", m.workoutLandingViewNumberOfGames);
    stat("Time", "About", m.workoutLandingViewEstimatedPlayTime);

    sectionTitle(list, "GamesTitle", "Games");
    RectTransform* icons = UI::object(list, "GameIcons", {1000, L::landingIconSize});
    rowLayout(icons->gameObject(), 24);
    m.workoutLandingViewIncludedGameIconsParent = icons;
    // A template of its own at the landing view's icon size, apart from the one used by the cards.
    m.workoutLandingViewIncludedGameIconPrefab = iconTemplate(templates, "WorkoutLandingGameIcon", L::landingIconSize);

    sectionTitle(list, "SkillsTitle", "Skills");
    RectTransform* chips = UI::object(list, "Skills", {1000, L::skillChipSize.y});
    auto* grid = chips->gameObject()->addComponent<GridLayoutGroup>();
    grid->cellSize = L::skillChipSize;
    // The column gap is worked out like the one between the statistics cards: two chips and the
    // gap make up the full 1000. Chips wider than 500 would turn it negative.
    grid->spacing = {1000 - 2 * L::skillChipSize.x, 16};
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 2;
    // The height follows the number of rows. Without it the grid would keep the height of a single
    // row, and further chips would run out below it.
    chips->gameObject()->addComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    m.workoutLandingViewTagParent = chips;

    Button* start = button(view, "WorkoutLandingStartButton", "Start", L::wideButtonSize, P::primary, P::white);
    atBottom(start->rectTransform(), L::bottomButtonsBottom, L::wideButtonSize);
    m.workoutLandingViewStartButton = start;
    view->setActive(false);
}

// Fills two managers: the view, names and rows go to QUIManager, the progress bar and its
// indicator to QWorkoutManager. Both must outlive the built objects' use.
void QShellSceneBuilder::buildWorkoutInfoView(QUIManager& m, QWorkoutManager& w, GameObject* parent, GameObject* templates) {
    RectTransform* viewRt = page(parent, "WorkoutInfoView");
    GameObject* view = viewRt->gameObject();
    m.workoutInfoViewParent = view;
    m.workoutInfoViewBackButton = backButton(view, "WorkoutInfoBackButton");

    Image* logo = UI::image(view, "Logo", Color::white(), nullptr, {L::workoutInfoLogoSize, L::workoutInfoLogoSize});
    atTopLeft(logo->rectTransform(), L::sideMargin, L::workoutInfoLogoTop, {L::workoutInfoLogoSize, L::workoutInfoLogoSize});
    logo->raycastTarget = false;
    logo->setPreserveAspect(true);
    m.workoutInfoViewWorkoutLogo = logo;
    // The name takes what the logo and margins leave of a page 1080 wide. With a margin of 40 and
    // a logo of 200 it starts at 270 and is 770 wide, so it ends at 1040.
    const float nameLeft = L::sideMargin + L::workoutInfoLogoSize + 30;
    Text* name = fittedLabel(view, "Name", "", L::workoutInfoTitleSize, 34, P::ink, TextAnchor::MiddleLeft,
                             {1080 - nameLeft - L::sideMargin, L::workoutInfoLogoSize});
    atTopLeft(name->rectTransform(), nameLeft, L::workoutInfoLogoTop, {1080 - nameLeft - L::sideMargin, L::workoutInfoLogoSize});
    name->setBold(true);
    m.workoutInfoViewWorkoutName = name;

    // The progress bar: the track, its fill and the indicator above the fill's end.
    Image* track = UI::panel(view, "ProgressBar", P::line, 10, L::progressBarSize);
    atTop(track->rectTransform(), L::progressBarTop, L::progressBarSize);
    track->raycastTarget = false;
    Image* fill = UI::image(track->gameObject(), "Fill", P::primary, nullptr, L::progressBarSize);
    fill->rectTransform()->stretchToParent();
    // The fill always has the track's full size, and its amount decides how much is drawn from the
    // left. An amount of 0.4 shows the first 40 percent, so progress is set through the amount and
    // not the width.
    fill->setType(ImageType::Filled);
    fill->setFillMethod(FillMethod::Horizontal);
    fill->setFillOrigin(0);
    fill->setFillAmount(0);
    fill->raycastTarget = false;
    w.progressBar = fill;
    Image* bubble = UI::panel(track->gameObject(), "Indicator", P::primary, 28, L::progressIndicatorSize);
    // Anchored to the track's upper left corner, so its horizontal offset counts from the start of
    // the bar. The start position comes from QWorkoutManager's own constant, which keeps both
    // sides in agreement.
    engine::UI::place(bubble->rectTransform(), {0, 1}, {0, 1}, QWorkoutManager::kIndicatorPosition, L::progressIndicatorSize);
    bubble->raycastTarget = false;
    Text* percent = label(bubble->gameObject(), "Percent", "0", 40, P::white, TextAnchor::MiddleRight, {90, 70});
    // The number's right edge is fixed at 18 past the bubble's middle and the sign starts at 20.
    // Going from 0 to 100, the digits grow to the left and the sign stays in place.
    engine::UI::place(percent->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {18, 0}, {90, 70}, {1, 0.5f});
    percent->setBold(true);
    percent->setWrap(false);
    Text* sign = label(bubble->gameObject(), "PercentSign", "%", 32, P::white, TextAnchor::MiddleLeft, {44, 70});
    engine::UI::place(sign->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {20, 0}, {44, 70}, {0, 0.5f});
    sign->setBold(true);
    w.progressBarIndicator = bubble->rectTransform();
    // Holds the number alone, as the sign is a separate label, so code should write "40" and not
    // "40%".
    w.progressBarIndicatorText = percent;

    // The games of the workout, a row each.
    RectTransform* rows = nullptr;
    ScrollRect* list = verticalList(view, "Games", L::workoutRowsTop, 20, &rows);
    inset(list->rectTransform(), 0, L::workoutRowsTop, 0, L::landingBodyBottom);
    m.workoutInfoViewGameIconsParent = rows;

    // The row template lies under the templates object, while the list above starts empty and is
    // where the copies belong.
    Image* rowBg = card(templates, "WorkoutGameRow", {1000, L::workoutRowHeight});
    rowBg->raycastTarget = false;
    auto* row = rowBg->gameObject()->addComponent<WorkoutInfoViewIncludedGameController>();
    Image* icon = UI::image(rowBg->gameObject(), "Icon", P::button, nullptr, {L::workoutRowIconSize, L::workoutRowIconSize});
    engine::UI::place(icon->rectTransform(), {0, 0.5f}, {0, 0.5f}, {24, 0}, {L::workoutRowIconSize, L::workoutRowIconSize}, {0, 0.5f});
    icon->raycastTarget = false;
    row->gameIcon = icon;
    // The text starts 28 after the icon, which itself starts at 24. The name spans 28 to 92 from
    // the top and the category 94 to 144.
    const float textLeft = 24 + L::workoutRowIconSize + 28;
    Text* gameName = fittedLabel(rowBg->gameObject(), "GameName", "", 40, 28, P::ink, TextAnchor::MiddleLeft, {520, 64});
    atTopLeft(gameName->rectTransform(), textLeft, 28, {520, 64});
    gameName->setBold(true);
    gameName->setWrap(false);
    row->gameName = gameName;
    Text* gameCategory = label(rowBg->gameObject(), "GameCategory", "", 30, P::primary, TextAnchor::MiddleLeft, {520, 50});
    atTopLeft(gameCategory->rectTransform(), textLeft, 94, {520, 50});
    row->gameCategory = gameCategory;
    Text* score = fittedLabel(rowBg->gameObject(), "Score", "", 40, 26, P::ink, TextAnchor::MiddleRight, {150, 64});
    // Leaves room for the completed icon at the right. With an icon of 50, it covers 24 to 74 from
    // the edge and the score begins at 84, so the gap is 10.
    engine::UI::place(score->rectTransform(), {1, 0.5f}, {1, 0.5f}, {-(34 + L::completedIconSize), 0}, {150, 64}, {1, 0.5f});
    score->setBold(true);
    score->setWrap(false);
    row->gameScoreText = score;
    Image* done = UI::image(rowBg->gameObject(), "Completed", Color::white(), QShellArt::lastPlayedStatusIcons()[0],
                            {L::completedIconSize, L::completedIconSize});
    engine::UI::place(done->rectTransform(), {1, 0.5f}, {1, 0.5f}, {-24, 0}, {L::completedIconSize, L::completedIconSize}, {1, 0.5f});
    done->raycastTarget = false;
    // The icon is hidden twice, by alpha and by being inactive. Showing it takes both steps:
    // activating it alone leaves it fully transparent.
    done->setAlpha(0);
    done->gameObject()->setActive(false);
    row->completedIcon = done;
    m.workoutInfoViewIncludedGameIconPrefab = row;

    Button* go = button(view, "WorkoutInfoContinueButton", "Continue", L::wideButtonSize, P::primary, P::white);
    atBottom(go->rectTransform(), L::bottomButtonsBottom, L::wideButtonSize);
    m.workoutInfoViewContinueButton = go;
    view->setActive(false);
}

// Builds two dialogs that belong to QWorkoutManager; the first parameter is unnamed because
// nothing goes to QUIManager here.
void QShellSceneBuilder::buildWorkoutPanels(QUIManager&, QWorkoutManager& w, GameObject* parent) {
    // The leave question.
    GameObject* root = nullptr;
    Image* c = dialog(parent, "AreYouSurePanel", 600, &root);
    Text* title = label(c->gameObject(), "Title", "Leave the workout?", 50, P::ink, TextAnchor::MiddleCenter, {840, 100});
    atTop(title->rectTransform(), 50, {840, 100});
    title->setBold(true);
    Text* question = fittedLabel(c->gameObject(), "Question", "", 38, 26, P::muted, TextAnchor::MiddleCenter, {820, 160});
    atTop(question->rectTransform(), 160, {820, 160});
    // The question starts empty, so its text has to be set before the panel is shown.
    w.AreYouSureQuestionText = question;
    Button* yes = button(c->gameObject(), "AreYouSureYesButton", "Yes, leave", {390, 130}, P::danger, P::white, 40);
    // The last argument shifts the button from the middle. At -210 and 210, with a width of 390,
    // the two span -405 to -15 and 15 to 405, with 30 between them.
    atBottom(yes->rectTransform(), 50, {390, 130}, -210);
    w.areYouSurePanelYesButton = yes;
    Button* no = button(c->gameObject(), "AreYouSureNoButton", "No, stay", {390, 130}, P::primary, P::white, 40);
    atBottom(no->rectTransform(), 50, {390, 130}, 210);
    w.areYouSurePanelNoButton = no;
    root->setActive(false);
    // Stores the root and not the card, so activating it shows the whole dialog.
    w.areYouSurePanel = root;

    // The completed panel and its animation.
    GameObject* done = nullptr;
    Image* panel = dialog(parent, "WorkoutCompletedPanel", 820, &done);
    Image* star = UI::image(panel->gameObject(), "Star", Color::white(), ProceduralArt::badge("Workout completed", 320), {320, 320});
    atTop(star->rectTransform(), 70, {320, 320});
    star->raycastTarget = false;
    Text* heading = label(panel->gameObject(), "Title", "Workout completed!", 58, P::ink, TextAnchor::MiddleCenter, {840, 100});
    atTop(heading->rectTransform(), 430, {840, 100});
    heading->setBold(true);
    Text* body = fittedLabel(panel->gameObject(), "Body", "Well done! Your workout is saved. Come back for the next one.", 36, 26,
                             P::muted, TextAnchor::UpperCenter, {800, 140});
    atTop(body->rectTransform(), 550, {800, 140});
    auto clip = std::make_shared<AnimationClip>("WorkoutCompleted", kCompletedSeconds);
    // The path starts at the object that carries the animation, so renaming the star breaks the
    // link. The star grows from 0.2 to 1.15 in 0.45 seconds and settles at 1 by 0.8.
    clip->scale("Card/Star", AnimationCurve<Vec3>({{0, {0.2f, 0.2f, 1}}, {0.45f, {1.15f, 1.15f, 1}}, {0.8f, {1, 1, 1}}}));
    // The empty path means the dialog's root itself. Its alpha rises to 1 by 0.3 seconds, holds
    // until 2.2 and is back at 0 at 2.5. If kCompletedSeconds drops to 2.2 or less, the keys are
    // no longer in rising order.
    clip->value("", AnimationCurve<float>({{0, 0}, {0.3f, 1}, {2.2f, 1}, {kCompletedSeconds, 0}}), [](GameObject& go, float a) {
        // Alpha is set on the group, so it fades the card and all its children together. On an
        // object without a group this track does nothing.
        if (auto* group = go.getComponent<CanvasGroup>()) group->alpha = a;
    });
    done->addComponent<Animation>(clip);
    w.workoutCompletedPanel = done;
    // The manager shares the clip that the animation plays, so a change made through either one
    // affects both.
    w.WorkoutCompletedAnimationClip = clip;
    // Switched off last, once the animation is attached, so the panel stays out of sight until the
    // manager activates it.
    done->setActive(false);
}

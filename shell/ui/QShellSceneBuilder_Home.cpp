// The Home view's own sections, below its account panels: today's recommended games, the
// suggested workout, the shortcut to the reminders and the button to the Lab.
#include <string>

#include "engine/render/SpriteFactory.h"
#include "shell/ui/QShellBuildKit.h"
#include "shell/ui/QShellSceneBuilder.h"
#include "shell/ui/WorkoutSelectorController.h"

using namespace engine;
using namespace QShellBuildKit;

namespace {

// A section of the list: a vertical stack of its title and its contents, as tall as they are.
RectTransform* section(GameObject* list, const std::string& name, const std::string& title) {
    RectTransform* s = UI::object(list, name, {1000, 100});
    auto* stack = s->gameObject()->addComponent<VerticalLayoutGroup>();
    stack->spacing = 20;
    stack->childControlWidth = true;
    stack->childForceExpandWidth = true;
    stack->childControlHeight = false;
    stack->childForceExpandHeight = false;
    s->gameObject()->addComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    Text* t = label(s->gameObject(), "Title", title, L::sectionTitleSize, P::ink, TextAnchor::LowerLeft, {1000, L::sectionTitleHeight});
    t->setBold(true);
    return s;
}

// A card of the list that is a button: an icon on a disc, a heading, a line and a chevron.
Button* shortcutCard(GameObject* list, const std::string& name, const std::string& icon, Color accent, const std::string& title,
                     const std::string& text) {
    Image* c = card(list, name, {1000, L::labCardHeight});
    auto* b = c->gameObject()->addComponent<Button>();
    b->targetGraphic = Ref<Graphic>(c);
    Image* mark = UI::image(c->gameObject(), "Mark", accent, SpriteFactory::circle(112), {112, 112});
    engine::UI::place(mark->rectTransform(), {0, 0.5f}, {0, 0.5f}, {40, 0}, {112, 112}, {0, 0.5f});
    mark->raycastTarget = false;
    Image* glyph = UI::image(mark->gameObject(), "Icon", P::white, SpriteFactory::icon(icon, 96), {64, 64});
    glyph->raycastTarget = false;
    Text* heading = label(c->gameObject(), "Heading", title, 44, P::ink);
    atTopLeft(heading->rectTransform(), 190, 40, {680, 64});
    heading->setBold(true);
    Text* body = fittedLabel(c->gameObject(), "Body", text, 32, 24, P::muted, TextAnchor::UpperLeft, {680, 84});
    atTopLeft(body->rectTransform(), 190, 108, {680, 84});
    body->setWrap(true);
    Image* chevron = UI::image(c->gameObject(), "Chevron", P::faint, SpriteFactory::icon("chevron", 96), {56, 56});
    engine::UI::place(chevron->rectTransform(), {1, 0.5f}, {1, 0.5f}, {-36, 0}, {56, 56}, {1, 0.5f});
    chevron->raycastTarget = false;
    return b;
}

} // namespace

void QShellSceneBuilder::buildHomeView(QUIManager& m, GameObject* content) {
    // Today's recommended games: cards of the games view's template.
    RectTransform* today = section(content, "TodaysGames", "Today's games");
    RectTransform* cards = UI::object(today->gameObject(), "RecommendedGames", {1000, 10});
    auto* stack = cards->gameObject()->addComponent<VerticalLayoutGroup>();
    stack->spacing = L::cardSpacing;
    stack->childControlWidth = true;
    stack->childForceExpandWidth = true;
    stack->childControlHeight = false;
    stack->childForceExpandHeight = false;
    cards->gameObject()->addComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    m.todayRecommendedGamesParent = cards;

    // The suggested workout: a workout card of its own.
    RectTransform* suggestion = section(content, "SuggestedWorkout", "Suggested workout");
    GameObject* icon = nullptr;
    if (WorkoutSelectorController* templ = m.workoutSelectorController.get()) icon = templ->WorkoutGameIconPrefab.get();
    m.suggestedWorkoutController = buildWorkoutCard(suggestion->gameObject(), "SuggestedWorkoutCard", icon);
    m.suggestedWorkoutParent = suggestion->gameObject();

    // The shortcut to the reminders, then the way to the Lab (the Lab's own shortcuts follow).
    Button* reminder = shortcutCard(content, "HomeReminderButton", "bell", P::warning, "Set a reminder",
                                    "Pick the days and the time to train, and we will remind you.");
    bind(reminder, &m, [](QUIManager& ui) { ui.OnReminderScrollClicked(); });
    Button* lab = shortcutCard(content, "HomeLabButton", "star", P::primary, "Your progress",
                               "See your statistics, skills and badges in the Lab.");
    bind(lab, &m, [](QUIManager& ui) { ui.HomeViewGoToLabButtonClicked(); });
}

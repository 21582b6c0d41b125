/*
 * Assembles the scene in code when its registered address is built: camera, controller, grid,
 * operation panel, and last the references between the components. Layout values come from one
 * shared SceneData. No tiles are made during the build; the grid component receives a function for
 * that and calls it when play starts.
 */
#include "games/Math/Q14_SceneBuilder.h"
#include "games/GameScenes.h"

#include <SDL_keycode.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/UI.h"
#include "games/Math/Q14_GameManager.h"
#include "games/Math/Q14_GridManager.h"
#include "games/Math/Q14_Tile.h"
#include "games/Math/Q14_UIManager.h"
#include "games/common/scene/SceneKit.h"

using namespace engine;
namespace kit = games::scene;

namespace {

const Color kPanel = Color::rgba8(36, 50, 100);
const Color kSlot = Color::rgba8(16, 22, 46);
const Color kSubmit = Color::rgba8(255, 140, 48);

// One tile: a rounded square that takes taps, its number above it.
Q14_Tile* makeTile(GameObject* parent, Camera* cam) {
    // Read when a tile is made, not when the scene is built: a later change to the tile size,
    // colour or font still reaches new tiles, while the tile start position has already been
    // copied into the grid component.
    const auto& d = Q14_SceneBuilder::sceneData();
    SpriteRenderer* bg = kit::worldSprite(parent, "Tile", SpriteFactory::roundedRect(14),
                                          {.size = d.tileSize, .color = d.tileColor, .pointerTarget = true});
    // The component sits on the object that is the pointer target, so that taps on the square
    // reach its click handler.
    auto* tile = bg->gameObject()->addComponent<Q14_Tile>();
    // The text starts empty, which the tile reads as having no number, so taps do nothing until a
    // number is set.
    Text* number = kit::worldLabel(bg->gameObject(), "Number", "", d.tileSize, d.tileFontSize, Color::white(), cam);
    number->setBold(true);
    tile->txtTileNumber = number;
    return tile;
}

// A label of the panel at x, y (reference units from its centre).
Text* panelText(GameObject* panel, const std::string& name, const std::string& s, int size, Color c, Vec2 at, Vec2 box) {
    Text* t = kit::label(panel, name, s, size, c, at, box);
    t->setBold(true);
    return t;
}

} // namespace

// Created on the first call and returned by reference, so a change made through it stays for later
// builds.
Q14_SceneBuilder::SceneData& Q14_SceneBuilder::sceneData() {
    static SceneData d;
    return d;
}

// Only hands over the build function; no scene object is created here.
void Q14_SceneBuilder::registerScene() { SceneManager::registerAddress(Q14_GameManager::kGameId, build); }

void Q14_SceneBuilder::build(Scene&) {
    const SceneData& d = sceneData();
    Camera* cam = kit::gameCamera({.orthographicSize = d.cameraSize, .background = d.background});

    auto* game = GameObject::create("Q14_GameManager")->addComponent<Q14_GameManager>();
    // The controller holds its own copies of these points. With the default values the board rises
    // from below to its middle points and leaves sideways, since the exit points differ from the
    // middle ones only in x (0 to -9).
    game->gridStartPos = d.gridStartPos;
    game->gridMidPos = d.gridMidPos;
    game->gridExitPos = d.gridExitPos;
    game->oPanelStartPos = d.oPanelStartPos;
    game->oPanelMidPos = d.oPanelMidPos;
    game->oPanelExitPos = d.oPanelExitPos;

    // The grid: hidden below the screen until the first round brings it in.
    GameObject* gridObject = GameObject::create("Grid");
    gridObject->transform()->setPosition(d.gridStartPos);
    gridObject->setActive(false);
    auto* grid = GameObject::create("Q14_GridManager")->addComponent<Q14_GridManager>();
    grid->tileParent = gridObject;
    grid->_tileStartPos = d.tileStartPos;
    // The function outlives this call, so it keeps a Ref and looks the camera up again for each
    // tile.
    Ref<Camera> camRef(cam);
    grid->_refTile = [camRef](GameObject* parent) { return makeTile(parent, camRef.get()); };

    // The operation panel: "_ + _ = 12" with the mark, the submit button below.
    Canvas* panelCanvas = kit::worldCanvas(nullptr, "OperationPanel", {560, 220}, cam, 100, 2);
    panelCanvas->transform()->setPosition(d.oPanelStartPos);
    GameObject* panel = panelCanvas->gameObject();
    // The backdrop spans y from -12 to 108 on a canvas that reaches from -110 to 110, which leaves
    // the strip below for the submit button (-100 to -24) and the round timer.
    UI::panel(panel, "Backdrop", kPanel, 36, {560, 120})->rectTransform()->setAnchoredPosition({0, 48});
    // These x values match those of Number1 and Number2 below; a slot is moved by changing both
    // places.
    for (float x : {-205.0f, -25.0f}) UI::panel(panel, "SlotBox", kSlot, 18, {96, 96})->rectTransform()->setAnchoredPosition({x, 48});
    auto* ui = GameObject::create("Q14_UIManager")->addComponent<Q14_UIManager>();
    ui->operationPanel = panel;
    ui->numberColor = d.numberColor;
    ui->resultColor = d.resultColor;
    // Both slots must start with the placeholder, because a tap looks for exactly that text to
    // find a free slot.
    ui->txtNumber = panelText(panel, "Number1", Q14_UIManager::kEmptySlot, 60, d.numberColor, {-205, 48}, {96, 96});
    ui->txtOpSign = panelText(panel, "OperationSign", "+", 60, Color::white(), {-115, 48}, {80, 96});
    ui->txtNumber2 = panelText(panel, "Number2", Q14_UIManager::kEmptySlot, 60, d.numberColor, {-25, 48}, {96, 96});
    panelText(panel, "Equals", "=", 60, Color::white(), {62, 48}, {70, 96});
    ui->txtResult = panelText(panel, "Result", "", 66, d.resultColor, {138, 48}, {110, 96});
    Image* mark = UI::image(panel, "ResultMark", Color::white(), kit::markSprite(true), {72, 72});
    // The mark covers x from 204 to 276, between the end of the result's box at 193 and the
    // panel's edge at 280.
    mark->rectTransform()->setAnchoredPosition({240, 48});
    mark->raycastTarget = false;
    ui->resultImg = mark;
    // The order matters: the answer display picks index 0 for wrong and 1 for correct.
    ui->resultSprites = {kit::markSprite(false), kit::markSprite(true)};
    Button* submit = UI::button(panel, "SubmitButton", "SUBMIT", {220, 76}, kSubmit, Color::white(), 38);
    submit->rectTransform()->setAnchoredPosition({-50, -62});
    KeyBinding::bind(submit->gameObject(), {SDLK_SPACE});
    ui->submitBtn = submit;

    // The round timer beside the submit button; the play time shows on the shell's top bar.
    ui->txtLevelTime = panelText(panel, "LevelTime", "", 46, Color::white(), {178, -62}, {180, 76});

    // The grid needs its controller before its start runs, or it adds no listener to the start
    // event and no tiles are built.
    game->_gridManager = grid;
    game->_uiManager = ui;
    grid->_gameManager = game;
    grid->_uiManager = ui;
    ui->_gameManager = game;
}

void games::scenes::Math() { Q14_SceneBuilder::registerScene(); }

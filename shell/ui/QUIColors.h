/*
 * Holds the palette as plain fields of one component, each filled from QShellPalette when the
 * component is constructed. Waking then publishes that component, so code reaching the colours
 * through inst or the registry needs it awake first.
 */
#pragma once
// The shell's colour table (registry field QManagers::QUICOLORS): nineteen colours of the
// shell's palette.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "shell/ui/QShellLayout.h"

class QUIColors : public engine::Component {
public:
    // Empty until awake runs.
    static inline engine::Ref<QUIColors> inst;

    engine::Color UI_COLOR_BACKGROUND = QShellPalette::page;
    engine::Color UI_COLOR_PRIMARY = QShellPalette::primary;
    engine::Color UI_COLOR_SECONDARY = QShellPalette::secondary;
    engine::Color UI_COLOR_WARNING = QShellPalette::warning;
    engine::Color UI_COLOR_SUCCESS = QShellPalette::success;
    engine::Color UI_COLOR_DANGER = QShellPalette::danger;
    engine::Color UI_COLOR_WHITE = QShellPalette::white;
    engine::Color UI_COLOR_FADE = QShellPalette::fade;
    engine::Color UI_INTRO_BGDARK = QShellPalette::introDark;
    engine::Color UI_INTRO_BGACCENT = QShellPalette::introAccent;
    engine::Color UI_INTRO_TEXT = QShellPalette::introText;
    // Starts equal to UI_COLOR_BACKGROUND but is a separate copy: changing one field at run time
    // leaves the other as it was.
    engine::Color UI_COLOR_MAIN_BG = QShellPalette::page;
    engine::Color UI_COLOR_MAIN_ROUNDEDPANELBG = QShellPalette::card;
    engine::Color UI_COLOR_MAIN_TITLE = QShellPalette::ink;
    engine::Color UI_COLOR_MAIN_CUSTOMPANELITEMBG = QShellPalette::primarySoft;
    engine::Color UI_COLOR_MAIN_CUSTOMPANELITEMTEXT = QShellPalette::muted;
    engine::Color UI_COLOR_MAIN_COMPONENT_BTN = QShellPalette::button;
    // Same start value as UI_COLOR_PRIMARY, also held separately.
    engine::Color UI_COLOR_MAIN_COMPONENT_BTN_ACTIVE = QShellPalette::primary;
    engine::Color UI_COLOR_GAMEOVER_GOLD = QShellPalette::gold;

    void awake() override;
};

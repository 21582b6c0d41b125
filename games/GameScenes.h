#pragma once
// Every game scene of the app, registered under its address: a wired game under its game id
// (the catalogue's Play and the developer launcher find it there), an unwired game or a
// prototype under its own address for the developer launcher.
//
// Each game adds one include and one line to registerGameScenes() in GameScenes.cpp; a test
// registers only the game it plays (its own registerScene()).

void registerGameScenes();

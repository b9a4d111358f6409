#pragma once
// What the program installs in the frame at start-up. The screens and the pop-up windows sit
// above the shell, so the frame knows them only through what is installed here.

// The view class of every full-screen screen the game has; a switch to a screen not registered
// tells the player that the screen is not there.
void RegisterGameScreenViews();
// The pop-up window kinds beside the screens: the information windows, the battle history, the
// map point panel and its pop-ups; and the dialogs, orders and enlarged map the frame opens.
void InstallGamePopups();

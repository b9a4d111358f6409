#pragma once
// The program's one Allied computer player, hosted by the main frame.
#include "ai/AlliedComputerPlayer.h"

class CMainFrame;

// Makes the program's one computer player for the frame and installs it: into the frame, and into
// the frame's document as its step poster.
void InstallAlliedComputerPlayer(CMainFrame& frame);
// Deletes the player, when the frame and its document are gone or about to go.
void UninstallAlliedComputerPlayer();
// The player installed, or null.
CAlliedComputerPlayer* GetInstalledAlliedComputerPlayer();

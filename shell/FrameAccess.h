#pragma once
// How the screens reach the program's main frame without its class: the frame itself, to hand on
// to what takes it (shell/OperationState.h, shell/OperationFlows.h, shell/MapSelectionCommands.h,
// shell/PopupFrameKinds.h, shell/FrameBusy.h), the frame as a window, the game it shows and the
// Allies' computer player.
class CMainFrame;
class IAlliedPlayer;
class CTamrelDoc;
class CWnd;

// The program's main frame; null while there is none (or the main window is another).
CMainFrame* GetMainFrame();
// The main frame as a window, for a dialog to centre on or a message to go to; null likewise.
CWnd* GetMainFrameWnd();
// The game the main frame shows; null without a frame or a game.
CTamrelDoc* GetFrameDocument();
// The computer player the program installed for the Allies; null without a frame or a player.
IAlliedPlayer* GetFrameAlliedPlayer();

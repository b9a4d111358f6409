#pragma once
// What the dialogs painted from one picture share: the picture read from the program
// folder and converted once, the window sized to the part of it that is shown, and face images
// copied from below that part over a button.
#include "platform/Geometry.h"
#include "platform/Types.h"

class CBitmap;
class CDC;
class CWnd;

// Leaves picture without a surface when the file is missing or unreadable.
void LoadDialogPicture(const char* fileName, CBitmap& picture);
// Resizes the window, keeping its place, so that its client area is client.
void SetClientSize(CWnd& window, CSize client);
// Copies the face at face in the picture over the rectangle at.
void CopyFace(CDC& to, CDC& picture, const CRect& at, CPoint face);
// The hover flag follows whether the point lies in the button; a change repaints the button.
// TRUE when it changed.
BOOL FollowHover(CWnd& window, BOOL& hover, const CRect& button, CPoint point);
// Over a lit button the window keeps the mouse, so that it hears the pointer leave it.
void HoldMouseWhileLit(CWnd& window, BOOL anyLit);

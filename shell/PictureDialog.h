#pragma once
// What the dialogs painted from one picture share: the picture read from the program
// folder and converted once, the window sized to the part of it that is shown, and face images
// copied from below that part over a button.
#include <initializer_list>

#include "platform/DC.h"
#include "platform/GdiObjects.h"
#include "platform/Geometry.h"
#include "platform/Types.h"

class CSurface;
class CWnd;

// Leaves picture without a surface when the file is missing or unreadable.
void LoadDialogPicture(const char* fileName, CBitmap& picture);
// The set-up every picture dialog starts with, after the dialog's own: the template's controls the
// picture paints in their place go (OK and cancel always, and the others named; Enter and Esc
// still reach OK and cancel), the picture is read and the client area sized to what it shows.
void SetUpPictureDialog(CWnd& dialog, const char* pictureFile, CBitmap& picture, CSize client,
                        std::initializer_list<UINT> alsoPainted = {});
// Resizes the window, keeping its place, so that its client area is client.
void SetClientSize(CWnd& window, CSize client);
// Copies the face at face in the picture over the rectangle at.
void CopyFace(CDC& to, CDC& picture, const CRect& at, CPoint face);
// The same from a converted picture that is only read.
void CopyFace(CDC& to, const CSurface& picture, const CRect& at, CPoint face);
// The hover flag follows whether the point lies in the button; a change repaints the button.
// TRUE when it changed.
BOOL FollowHover(CWnd& window, BOOL& hover, const CRect& button, CPoint point);
// Over a lit button the window keeps the mouse, so that it hears the pointer leave it.
void HoldMouseWhileLit(CWnd& window, BOOL anyLit);

// One paint of a picture dialog: an off-screen canvas of the client size that starts as the top
// left of the picture (or the fallback colour when the picture is missing) and is copied to the
// window when the object goes out of scope, so the window never shows a half-drawn state. Only
// the window DC's clip box is composed and copied: the canvas DC is clipped to it, and what the
// canvas holds outside it is left over from earlier paints, never shown and never to be read. The
// canvas's pixels are kept between paints (in a bitmap that may be larger than the size asked), so
// that a screen painted at every tick of a wipe does not take and free a frame's worth of memory
// each time.
class CPictureCanvas {
public:
    CPictureCanvas(CDC& window, CBitmap& picture, CSize size, COLORREF fallback);
    ~CPictureCanvas();
    CPictureCanvas(const CPictureCanvas&) = delete;
    CPictureCanvas& operator=(const CPictureCanvas&) = delete;

    CDC& Canvas() { return m_canvasDC; }
    bool HasPicture() const { return m_bHavePicture; }
    // Copies the face at face in the picture over the rectangle at; nothing without a picture.
    void Face(const CRect& at, CPoint face);

private:
    CDC& m_window;
    CSize m_size;
    // The part composed: the window DC's clip box within the canvas, canvas coordinates.
    CRect m_area;
    CDC m_canvasDC;
    // The kept canvas, or m_ownCanvas while another canvas holds the kept one (a paint within a
    // paint).
    CBitmap* m_pCanvas = nullptr;
    CBitmap m_ownCanvas;
    bool m_bKeptCanvas = false;
    CBitmap* m_pOldCanvas = nullptr;
    CDC m_pictureDC;
    CBitmap* m_pOldPicture = nullptr;
    bool m_bHavePicture = false;
};

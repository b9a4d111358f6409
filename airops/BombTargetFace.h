#pragma once
// The face of a bombing target dialog with the chosen aircraft on it: the plain face, the frame
// picture set in at the frame's bottom-left corner, and the aircraft's side view keyed into the
// frame's top-left corner, the aircraft turned to fly right and its label still reading.
#include "platform/Geometry.h"

class CAir;
class CBitmap;
class CPicture24;

// Composes face from plainFace and makes picture from it; nothing when plainFace is not loaded.
// framePicture: the frame's file; symbolPattern: the aircraft picture's file name with %d for its
// number; type may be null (the frame alone).
void ComposeAircraftFace(const CPicture24& plainFace, CPicture24& face, CBitmap& picture, const CRect& frame,
                         const char* framePicture, const char* symbolPattern, const CAir* type);

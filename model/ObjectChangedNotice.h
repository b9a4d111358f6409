#pragma once
// Rules that change or remove a game object tell the open list and data windows, which the main
// frame owns. The frame installs the receiver when it is made; until then no such window exists
// and there is nobody to tell.
class CObject;

// Kinds of change, as the frame's windows understand them.
constexpr int kObjectChangedShipRemoving = 0;
constexpr int kObjectChangedForceRemoving = 1;
constexpr int kObjectChangedBase = 2;
constexpr int kObjectChangedLandUnits = 4;

using ObjectChangedHandler = void (*)(int kind, CObject* object, int extra);
// Installs the receiver (null: nobody); returns the previous one.
ObjectChangedHandler SetObjectChangedHandler(ObjectChangedHandler handler);
// Called before a removed object is deleted, so the windows can let go of it.
void NotifyObjectChanged(int kind, CObject* object, int extra);

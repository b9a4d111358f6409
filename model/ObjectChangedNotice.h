#pragma once
// Rules that change or remove a game object tell the open list and data windows, which the main
// frame owns. The frame installs the receiver when it is made; until then no such window exists
// and there is nobody to tell.
#include <functional>

class CObject;

// Kinds of change, as the frame's windows understand them.
constexpr int kObjectChangedShipRemoving = 0;
constexpr int kObjectChangedForceRemoving = 1;
constexpr int kObjectChangedBase = 2;
constexpr int kObjectChangedLandUnits = 4;
// A ship left its force for the force's port (it went into a dock).
constexpr int kObjectChangedShipLeftForce = 3;
// An aircraft type, ship class or land-weapon type is about to be deleted (the object; extra its
// index in its array). The windows hear it before the type leaves its holders, and let go of it.
constexpr int kObjectChangedTypeRemoving = 6;

using ObjectChangedHandler = void (*)(int kind, CObject* object, int extra);
// Installs the receiver (null: nobody); returns the previous one.
ObjectChangedHandler SetObjectChangedHandler(ObjectChangedHandler handler);
// Called before a removed object is deleted, so the windows can let go of it.
void NotifyObjectChanged(int kind, CObject* object, int extra);

// A holder of game objects it does not own, such as an open battle screen, hears every notice
// after the receiver for as long as the watch lives, so that it can let go of an object that is
// being removed. The watches hear a notice even while the receiver is silenced: a holder only
// compares the object with its own, and another document's objects are never those.
class CObjectChangedWatch {
public:
    using Callback = std::function<void(int kind, CObject* object, int extra)>;
    explicit CObjectChangedWatch(Callback callback);
    ~CObjectChangedWatch();
    CObjectChangedWatch(const CObjectChangedWatch&) = delete;
    CObjectChangedWatch& operator=(const CObjectChangedWatch&) = delete;

private:
    friend void NotifyObjectChanged(int kind, CObject* object, int extra);
    Callback m_callback;
};

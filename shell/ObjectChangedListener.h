#pragma once
// A window that shows game objects and follows them when they change or go: the main frame's
// object-changed broadcast calls the view of every open pop-up frame and the map point panels
// that take this interface. The kinds are those of model/ObjectChangedNotice.h, plus
// kObjectChangedMapPoint. A listener that shows a removed object lets go of it at once (it steps
// to another object or closes its frame) and never reads it again.
class CObject;

// A map object (a base, a fleet or a submarine force) whose name or display changed.
inline constexpr int kObjectChangedMapPoint = 5;

class IObjectChangedListener {
public:
    // Called before a removed object is deleted. The listener may destroy its own frame, as
    // its last act.
    virtual void OnObjectChanged(int kind, CObject* object) = 0;

protected:
    ~IObjectChangedListener() = default;
};

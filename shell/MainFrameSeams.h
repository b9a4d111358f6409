#pragma once
// What the main frame's commands call of parts that are installed into the frame from elsewhere:
// the force whose route is being plotted, the air organiser of the mission being ordered, and the
// regular-transport list dialog. While a part is not installed, the commands that need it behave as when it has
// nothing to do.
class CWnd;

// The force whose route is being plotted on the map.
class IOrganizedForce {
public:
    // The points of the route so far, the departure point included.
    virtual int GetRoutePointCount() const = 0;

protected:
    ~IOrganizedForce() = default;
};

// The air organiser of the mission being ordered, from the order until the launch takes it.
class IAirOrganize {
public:
    virtual ~IAirOrganize() = default;
};

// Runs the regular-transport list dialog modally over the parent.
using MoveStockListDialogRunner = void (*)(CWnd* parent);

#pragma once
// The air group window: a small tool window beside the map that lists the aircraft of the mission
// being ordered, one line per type with its count and its loadout. The main frame and the enlarged
// map's frame each hold at most one. The window owns its group and deletes itself (and so the
// group) once its window is gone; it tells its parent frame with CLOSE first.
#include <memory>
#include <vector>

#include "platform/Geometry.h"
#include "platform/String.h"
#include "platform/Wnd.h"

class CAirListPlus;

class CAirGroupWnd : public CWnd {
public:
    // The window's outer size, whatever its creator asks for.
    static constexpr CSize kOuterSize{160, 80};
    // The first line's top and left, and the room between two lines.
    static constexpr int kMargin = 2;
    static constexpr int kLineGap = 2;

    struct Line {
        int y;
        CString text;
    };
    // The lines of the group for a font whose "0" is lineHeight high: "%-10s %3d機 %s" (short name,
    // not-moved count, loadout row) for every slot that holds a type, empty slots taking no line.
    static std::vector<Line> LayOut(const CAirListPlus& group, int lineHeight);

    // Opens a window on the frame for the group, which the window owns from here on: a tool window
    // with a dialog frame, at the frame's client top-left, shown without being activated, its
    // minimise, maximise and restore greyed. Null (the group deleted) when it could not be made.
    static CAirGroupWnd* Open(CWnd* frame, std::unique_ptr<CAirListPlus> group);

    CAirGroupWnd();
    ~CAirGroupWnd() override;

    const CAirListPlus* GetGroup() const { return m_pGroup.get(); }
    // Tells the parent frame with CLOSE (wParam this object, lParam its window), then goes.
    BOOL DestroyWindow() override;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnClose() override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void PostNcDestroy() override;

private:
    std::unique_ptr<CAirListPlus> m_pGroup;
};

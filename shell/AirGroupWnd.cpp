#include "shell/AirGroupWnd.h"

#include <algorithm>

#include "model/Air.h"
#include "model/AirListPlus.h"
#include "model/AirTables.h"
#include "platform/GdiObjects.h"
#include "platform/DC.h"
#include "platform/Menu.h"
#include "platform/PaintDC.h"
#include "platform/WindowDefs.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"
#include "shell/WindowHelpers.h"

namespace {

constexpr COLORREF kGroupBackground = RGB(0, 0, 0);
constexpr COLORREF kGroupText = RGB(255, 255, 255);

const char* LoadoutName(int loadout) {
    return loadout >= 0 && loadout < kMissionCount ? kMissionNames[loadout] : "";
}

} // namespace

std::vector<CAirGroupWnd::Line> CAirGroupWnd::LayOut(const CAirListPlus& group, int lineHeight) {
    std::vector<Line> lines;
    int y = kMargin;
    const int slots = std::clamp(group.m_nCapacity, 0, CAirList::kMaxSlots);
    for (int slot = 0; slot < slots; ++slot) {
        const CAir* type = group.GetAir(slot);
        if (!type) continue;
        Line line{y, CString()};
        line.text.Format("%-10s %3d機 %s", type->m_strShortName.GetString(), group.GetCount(slot, CAirList::kNotMoved),
                         LoadoutName(group.GetLoadout(slot)));
        lines.push_back(line);
        y += lineHeight + kLineGap;
    }
    return lines;
}

CAirGroupWnd* CAirGroupWnd::Open(CWnd* frame, std::unique_ptr<CAirListPlus> group) {
    auto* window = new CAirGroupWnd;
    window->m_pGroup = std::move(group);
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    const CTamrelApp* app = GetTamrelApp();
    const char* className =
        app && !app->m_strPopupClass.IsEmpty() ? static_cast<const char*>(app->m_strPopupClass) : nullptr;
    if (!window->CreateEx(WS_EX_TOOLWINDOW, className, "", style, 0, 0, 100, 100, frame ? frame->GetSafeHwnd() : nullptr,
                          nullptr)) {
        // A window that never was is not destroyed: the object goes here.
        delete window;
        return nullptr;
    }
    // A tool window is never minimised, maximised or restored: only moved and closed.
    if (CMenu* system = window->GetSystemMenu(FALSE))
        for (UINT command : {SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE})
            system->EnableMenuItem(command, MF_BYCOMMAND | MF_GRAYED);
    return window;
}

CAirGroupWnd::CAirGroupWnd() = default;

CAirGroupWnd::~CAirGroupWnd() = default;

BOOL CAirGroupWnd::PreCreateWindow(CREATESTRUCT& cs) {
    cs.cx = kOuterSize.cx;
    cs.cy = kOuterSize.cy;
    return CWnd::PreCreateWindow(cs);
}

int CAirGroupWnd::OnCreate(LPCREATESTRUCT cs) {
    if (CWnd::OnCreate(cs) == -1) return -1;
    // At the parent frame's client top-left, shown without taking the focus from the map.
    CPoint topLeft(0, 0);
    if (CWnd* parent = GetParent()) parent->ClientToScreen(&topLeft);
    SetWindowPos(static_cast<const CWnd*>(nullptr), topLeft.x, topLeft.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    return 0;
}

BOOL CAirGroupWnd::DestroyWindow() {
    // The frame forgets its window before the window goes.
    if (CWnd* parent = GetParent())
        parent->SendMessage(GetCloseMessage(), reinterpret_cast<WPARAM>(this), reinterpret_cast<LPARAM>(m_hWnd));
    return CWnd::DestroyWindow();
}

void CAirGroupWnd::OnClose() { DestroyWindow(); }

BOOL CAirGroupWnd::OnEraseBkgnd(CDC*) { return TRUE; }

void CAirGroupWnd::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap canvas;
    canvas.CreateCompatibleBitmap(&dc, client.Width(), client.Height());
    CBitmap* oldBitmap = memory.SelectObject(&canvas);
    memory.FillSolidRect(client, kGroupBackground);
    if (m_pGroup) {
        CSize cell;
        MeasureZeroDigitDC(&memory, &FontGothic12, cell);
        CFont* oldFont = memory.SelectObject(&FontGothic12);
        memory.SetTextColor(kGroupText);
        memory.SetBkMode(TRANSPARENT);
        for (const Line& line : LayOut(*m_pGroup, cell.cy))
            memory.TextOut(kMargin, line.y, line.text);
        memory.SelectObject(oldFont);
    }
    dc.BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
    memory.SelectObject(oldBitmap);
}

void CAirGroupWnd::PostNcDestroy() { delete this; }

/*
 * Lays one weather list over each zone of the main map and stores a chosen code directly into the
 * document's weather. Opening the form fetches the map picture, fills and places the lists, and
 * only then lets the base form load the current codes into them. Drawing puts the map and the red
 * grid into an off-screen bitmap and copies it in one go, while background erasing paints only
 * what lies outside the map.
 */
#include "editors/WeatherEditView.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "document/TamrelDoc.h"
#include "editors/WeatherEditRules.h"
#include "info/InfoViewHelpers.h"
#include "platform/ComboBox.h"
#include "platform/ControlDefs.h"
#include "platform/DC.h"
#include "platform/Dib.h"
#include "platform/GdiObjects.h"
#include "platform/ResourceTypes.h"

IMPLEMENT_DYNCREATE(CWeatherEditView, CEditorFormView)

namespace {

using WeatherRules = CWeatherEditRules;

// Dialog units. The lists are laid out in the zones' order here and moved onto their zones when
// the form opens.
constexpr int kWeatherListWidth = 30;
constexpr int kWeatherListDroppedHeight = 110;
constexpr int kWeatherListPitchX = 66;
constexpr int kWeatherListPitchY = 41;
constexpr COLORREF kWeatherGridRed = RGB(255, 0, 0);
constexpr COLORREF kWeatherOffMapBlack = RGB(0, 0, 0);

// Gives each zone's list its id and a provisional place in dialog units: zone 0 at (18, 14), zone
// 1 at (84, 14). FillAndPlaceLists later sets the final place in pixels.
std::array<DialogItem, kWeatherZoneCount> MakeWeatherFormItems() {
    std::array<DialogItem, kWeatherZoneCount> items{};
    for (int zone = 0; zone < kWeatherZoneCount; ++zone) {
        const int x = 18 + (zone % kWeatherZoneColumns) * kWeatherListPitchX;
        const int y = 14 + (zone / kWeatherZoneColumns) * kWeatherListPitchY;
        items[static_cast<size_t>(zone)] = {WeatherRules::ListId(zone),
                                            WC_COMBOBOX,
                                            nullptr,
                                            CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,
                                            0,
                                            {x, y, kWeatherListWidth, kWeatherListDroppedHeight}};
    }
    return items;
}

// Must stay above kWeatherForm, which is built from it: objects at this level are initialised in
// the order of their definitions.
const std::array<DialogItem, kWeatherZoneCount> kWeatherItems = MakeWeatherFormItems();

const DialogTemplate kWeatherForm{CWeatherEditView::kTemplateId,
                                  {0, 0, 8 * kWeatherListPitchX, 8 * kWeatherListPitchY},
                                  "ＭＳ Ｐゴシック",
                                  9,
                                  nullptr,
                                  DS_SETFONT | WS_CHILD,
                                  0,
                                  kWeatherItems};

} // namespace

// No selector: the weather is the form's one element.
CWeatherEditView::CWeatherEditView() : CEditorFormView(kTemplateId, EditorSelector{}) {
    RegisterDialogTemplate(kWeatherForm);
}

BEGIN_COMMAND_MAP(CWeatherEditView, CEditorFormView)
ON_CONTROL_RANGE(CBN_SELCHANGE, CWeatherEditRules::kFirstListId, CWeatherEditRules::kLastListId, OnWeatherChange)
END_COMMAND_MAP()

CWeather* CWeatherEditView::Weather() const {
    CTamrelDoc* doc = GetTamrelDoc();
    return doc ? &doc->m_Weather : nullptr;
}

// The lists are filled before the base class update because that loads the element, and selecting
// a code in an empty list would fail.
void CWeatherEditView::OnInitialUpdate() {
    if (CTamrelDoc* doc = GetTamrelDoc()) doc->GetMapImage(&m_pMapHeader, &m_pMapBits);
    FillAndPlaceLists();
    CEditorFormView::OnInitialUpdate();
    // In MM_TEXT one unit is one pixel, so the form scrolls over exactly the 800 by 500 map.
    SetScrollSizes(MM_TEXT, CSize(WeatherRules::kMapWidth, WeatherRules::kMapHeight));
}

void CWeatherEditView::FillAndPlaceLists() {
    for (int zone = 0; zone < kWeatherZoneCount; ++zone) {
        auto* list = static_cast<CComboBox*>(GetDlgItem(static_cast<int>(WeatherRules::ListId(zone))));
        if (!list) continue;
        list->ResetContent();
        // Names are added in code order without a sort style, which lets a selection index serve
        // as the weather code.
        for (int code = 0; code < kWeatherCodeCount; ++code)
            list->AddString(CWeather::GetCodeName(code));
        CRect box;
        // The rectangle is in screen coordinates, but only its size is used. The new place is
        // relative to the form: a box of 60 by 20 in zone 0, whose centre is (50, 31), goes to
        // (20, 21).
        list->GetWindowRect(&box);
        const CPoint centre = WeatherRules::ZoneCentre(zone);
        list->SetWindowPos(static_cast<const CWnd*>(nullptr), centre.x - box.Width() / 2, centre.y - box.Height() / 2,
                           0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

int CWeatherEditView::GetElementCount() const { return Weather() ? 1 : 0; }

void CWeatherEditView::LoadElement(int /*index*/) { SelectCurrentWeather(); }

void CWeatherEditView::SelectCurrentWeather() {
    const CWeather* weather = Weather();
    if (!weather) return;
    for (int zone = 0; zone < kWeatherZoneCount; ++zone) {
        // A code outside the table becomes -1, which clears the list's selection.
        if (auto* list = static_cast<CComboBox*>(GetDlgItem(static_cast<int>(WeatherRules::ListId(zone)))))
            list->SetCurSel(WeatherRules::ListIndexOfCode(weather->m_anCode[zone]));
    }
}

void CWeatherEditView::OnWeatherChange(UINT id) {
    const int zone = WeatherRules::ZoneOfList(id);
    auto* list = static_cast<CComboBox*>(GetDlgItem(static_cast<int>(id)));
    if (zone < 0 || !list) return;
    StoreOnChange([&](int) {
        const int code = list->GetCurSel();
        // GetCurSel gives -1 when nothing is selected; the zone then keeps its code. The value is
        // read from the list itself, as this form has no data exchange members for the zones.
        if (code >= 0) Weather()->m_anCode[zone] = code;
    });
}

void CWeatherEditView::OnContextMenu(CWnd* wnd, CPoint point) { CloseFrameOnRightClick(*this, wnd, point); }

// Scrolling moves the map the opposite way: scrolled 100 pixels to the right, it spans -100 to 700
// across the client area.
CRect CWeatherEditView::MapRectInClient() const {
    const CPoint scrolled = GetScrollPosition();
    return CRect(-scrolled.x, -scrolled.y, WeatherRules::kMapWidth - scrolled.x, WeatherRules::kMapHeight - scrolled.y);
}

void CWeatherEditView::OnDraw(CDC* dc) {
    constexpr int width = WeatherRules::kMapWidth;
    constexpr int height = WeatherRules::kMapHeight;
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(dc, width, height);
    CBitmap* oldBitmap = memory.SelectObject(&bitmap);
    // Stays visible wherever the picture is missing or smaller than the map area.
    memory.FillSolidRect(0, 0, width, height, kWeatherOffMapBlack);
    if (m_pMapHeader && m_pMapBits) {
        // The map's top-left part when the picture is larger; a bottom-up picture's top rows are
        // its last.
        const int pictureHeight = std::abs(m_pMapHeader->biHeight);
        const int shownWidth = std::min(m_pMapHeader->biWidth, width);
        const int shownHeight = std::min(pictureHeight, height);
        // For a bottom-up picture the source y counts from the lowest row, so one 600 high shows
        // its top 500 rows from y = 100.
        const int sourceY = m_pMapHeader->biHeight > 0 ? pictureHeight - shownHeight : 0;
        memory.SetDIBitsToDevice(0, 0, static_cast<DWORD>(shownWidth), static_cast<DWORD>(shownHeight), 0, sourceY, 0,
                                 static_cast<UINT>(pictureHeight), m_pMapBits,
                                 reinterpret_cast<const BITMAPINFO*>(m_pMapHeader), DIB_RGB_COLORS);
    }
    CPen red(PS_SOLID, 1, kWeatherGridRed);
    CPen* oldPen = memory.SelectObject(&red);
    // Lines run along each zone's left and top edges; the map's right and bottom borders get none.
    for (int column = 0; column < kWeatherZoneColumns; ++column) {
        memory.MoveTo(column * WeatherRules::kZoneWidth, 0);
        memory.LineTo(column * WeatherRules::kZoneWidth, height);
    }
    for (int row = 0; row < WeatherRules::kZoneRows; ++row) {
        memory.MoveTo(0, WeatherRules::GridRowTop(row));
        memory.LineTo(width, WeatherRules::GridRowTop(row));
    }
    // The pen must leave the device context before it is destroyed at the end of the function. The
    // bitmap has to stay selected until BitBlt has copied from it.
    memory.SelectObject(oldPen);
    dc->BitBlt(0, 0, width, height, &memory, 0, 0, SRCCOPY);
    memory.SelectObject(oldBitmap);
}

// Leaving the map area alone avoids flicker, since OnDraw covers all of it. In an unscrolled
// client area of 1000 by 600, the right strip spans x 800 to 1000 at full height and the lower one
// x 0 to 800, y 500 to 600.
BOOL CWeatherEditView::OnEraseBkgnd(CDC* dc) {
    if (!dc) return FALSE;
    CRect client;
    GetClientRect(&client);
    const CRect map = MapRectInClient();
    // Right of the map down the whole height, then below it.
    if (client.right > map.right)
        dc->FillSolidRect(CRect(map.right, client.top, client.right, client.bottom), kWeatherOffMapBlack);
    // The smaller right edge keeps this strip from overlapping the first one and from running past
    // a narrow window.
    if (client.bottom > map.bottom)
        dc->FillSolidRect(CRect(client.left, map.bottom, std::min(map.right, client.right), client.bottom),
                          kWeatherOffMapBlack);
    // Tells Windows that the background is done, so it does no erasing of its own.
    return TRUE;
}

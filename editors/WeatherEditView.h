#pragma once
// The weather editor's form (template 195): the main map's ground picture at one pixel a cell with
// the 8 × 8 weather zones ruled on it in red, and in the middle of each zone a list of the weather
// names whose selection is the zone's code in the document, stored as soon as another is chosen.
// The picture is the one the document has in its main-map buffer when the form paints; without one
// the map is black. The lists have no form variables: they are read and set directly.
#include "editors/EditorFormView.h"
#include "platform/Types.h"

struct BITMAPINFOHEADER;
class CWeather;

class CWeatherEditView : public CEditorFormView {
    DECLARE_DYNCREATE(CWeatherEditView)
public:
    static constexpr UINT kTemplateId = 195;

    CWeatherEditView();

    // The map picture borrowed from the document, the lists filled and placed on their zones, and
    // the weather selected.
    void OnInitialUpdate() override;
    // Every list's selection set to its zone's code, none for a code outside the table.
    void SelectCurrentWeather();

protected:
    // The document's weather is the form's one element.
    int GetElementCount() const override;
    void LoadElement(int index) override;
    // A right click inside the form closes it only with the check flag RIGHTCLICK.
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    void OnDraw(CDC* dc) override;
    // Only what lies outside the map is filled (black): the map is not wiped before it is drawn.
    BOOL OnEraseBkgnd(CDC* dc) override;
    afx_msg void OnWeatherChange(UINT id);
    DECLARE_COMMAND_MAP()

private:
    CWeather* Weather() const;
    void FillAndPlaceLists();
    // The map's place in the client area as it is scrolled now.
    CRect MapRectInClient() const;

    // The document's main-map picture: borrowed, neither copied nor freed.
    BITMAPINFOHEADER* m_pMapHeader = nullptr;
    BYTE* m_pMapBits = nullptr;
};

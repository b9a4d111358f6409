#pragma once
// The shipbuilding step's screen: the yards of the map with their iron, the nine docks of the
// selected yard with each ship's work and step bars, the yard's dock extension, and at the end
// of the step the turn's dock work. The rules are CShipBuildWork's; a dock's orders come from the
// dock work dialog, which the game installs.
#include <memory>
#include <vector>

#include "document/ShipBuildWork.h"
#include "model/ObjectChangedNotice.h"
#include "model/Picture24.h"
#include "platform/String.h"
#include "shell/Seam.h"
#include "shell/StepScreenView.h"

class CShipBuildView : public CStepScreenView {
    DECLARE_DYNCREATE(CShipBuildView)
public:
    // The dock work dialog: the yard, its dock table and the dock; true with the order on OK.
    using DockWorkDialog = bool (*)(CWnd* parent, CTamrelDoc& doc, CBase& yard, DockTable& table, int dock,
                                    DockOrder& order);
    static Seam<DockWorkDialog> s_pfnDockWorkDialog;

    CShipBuildView();
    ~CShipBuildView() override;

    void OnInitialUpdate() override;

    // For tests.
    int GetYardRowCount() const { return static_cast<int>(m_rows.size()); }
    CBase* GetRowYard(int row) const;
    int GetSelectedRow() const { return m_nSelected; }
    const DockTable& GetDockTable() const { return m_table; }
    const CString& GetYardText(int row, int column) const { return m_yardTexts[row][column]; }
    const CString& GetDockText(int dock, int column) const { return m_dockTexts[dock][column]; }
    bool IsExtensionSet(int row) const;
    int GetHoveredDock() const { return m_nHoveredDock; }
    int GetHoveredYard() const { return m_nHoveredYard; }
    // Null until the screen is set up with a game.
    CShipBuildWork* Work() { return m_work.get(); }

    void SelectRow(int row);
    // The dock's work dialog and its order (keys 1-9, a click on the row).
    void OrderDockWork(int dock);
    // A step bar's done part in pixels of the 50: empty for a full count of 0.
    static int StepBarPixels(int done, int full);

protected:
    void DrawScreen(CDC& canvas, const CSurface& picture) override;
    void UpdateHover(CPoint point) override;
    void OnClick(int button, CPoint point) override;
    void EndStep() override;
    void OnChar(UINT nChar, UINT repeatCount, UINT flags) override;
    void OnKeyDown(UINT nChar, UINT repeatCount, UINT flags) override;
    void OnRevealed() override;

private:
    void FormatYardRow(int row);
    void FormatDockRow(int dock);
    void SelectYard();
    void LoadYardPicture();
    void StepYard(int direction);

    std::unique_ptr<CShipBuildWork> m_work;
    std::vector<int> m_rows; // the yard index of each shown row
    std::vector<bool> m_notJapanese;
    int m_nSelected = -1;
    DockTable m_table;
    CString m_yardTexts[11][5];
    CString m_dockTexts[9][6];
    CString m_strDate;
    CString m_strYardName;
    int m_nHoveredYard = -1;
    int m_nHoveredDock = -1;
    // The dock whose ship's picture cell is under the mouse, or -1.
    int m_nHoveredPicture = -1;
    int m_nYardDataButton = -1;
    int m_nEndButton = -1;
    int m_nExtensionButton = -1;
    int m_nCancelButton = -1;
    CPicture24 m_yardPictures[2];
    // A ship removed while the screen is open leaves its dock row.
    std::unique_ptr<CObjectChangedWatch> m_watch;
};

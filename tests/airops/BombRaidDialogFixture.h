#pragma once
// What the tests of both bombing target dialogs start from: the running program on the opening
// scenario with the dialog's face written as a coded picture, a Japanese day raid, and test
// aircraft types armed for it.
#include <gtest/gtest.h>

#include <string>

#include "air/AirForce.h"
#include "air/AirMissionCodes.h"
#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/AirTables.h"
#include "platform/ListBox.h"
#include "shell/MainFrame.h"
#include "shell/NumberEdit.h"
#include "tests/support/AirSymbolMarks.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/OpeningScenario.h"

class BombRaidDialogTest : public ModalDialogTest {
protected:
    // The row of the raid in an aircraft type's mission table.
    static constexpr int kRaidRow = 3;

    // The program running on the opening scenario; call under ASSERT_NO_FATAL_FAILURE.
    void StartOnOpeningScenario(const char* picture, CSize pictureSize) {
        WriteCodedPicture(picture, pictureSize);
        app.LinkBuiltFiles({"kvrsnr1.snr", "calc1.bmp"});
        ASSERT_TRUE(app.Start("-qelt"));
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        ASSERT_TRUE(LoadOpeningScenario(*doc));
    }
    void TearDown() override {
        EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "the dialog closed before every step was made";
        app.Exit();
    }
    // The raid a day bombing of target.
    void AimRaidAt(CBasePoint* target) {
        raid.m_nSide = kSideJapan;
        raid.m_nMission = kAirMissionDayBombing;
        raid.m_pTarget = target;
    }
    // A type whose raid row carries bombsPerAircraft of bombType (none for kBombNone).
    CAir* AddType(const char* name, int bombType, int bombsPerAircraft) {
        auto* type = new CAir;
        type->m_strName = name;
        type->m_strShortName = name;
        type->m_missions[kRaidRow] = {5, bombType, bombType == kBombNone ? 0 : bombsPerAircraft, 600};
        doc->m_AirArray.Add(type);
        return type;
    }
    int Fly(CAir* type, int n) {
        const int slot = raid.m_Group.FindOrAddLoadoutSlot(type, kRaidRow);
        raid.m_Group.AddCount(slot, CAirList::kNotMoved, n);
        return slot;
    }

    // Both test types drawn with the side view that shows which way the face draws it.
    void WriteMarkedSideViews() {
        constexpr int kMarkedSideView = 7;
        app.folder.WriteFile("airsym" + std::to_string(kMarkedSideView) + ".bmp", AirSymbolMarks::Picture());
        fighter->m_nPicture = kMarkedSideView;
        bomber->m_nPicture = kMarkedSideView;
    }
    // The chosen type's aircraft at the frame's top-left corner flies right, and the label band
    // under it still reads left to right.
    void ExpectSideViewTurned(CWnd& dlg, const CRect& frame) {
        const CPoint corner = frame.TopLeft();
        AirSymbolMarks::ExpectDrawn([&](int x, int y) { return Pixel(dlg, corner + CPoint(x, y)); },
                                    [&](int x, int y) { return PictureColor(corner + CPoint(x, y)); }, true);
    }

    template <class Dialog> static std::string EditText(Dialog& dlg) { return WindowText(*dlg.GetCountEdit()); }
    // The dialog's point a little into row of list, which lies at listRect.
    static CPoint ListRowPoint(const CListBox& list, const CRect& listRect, int row) {
        CRect rect;
        list.GetItemRect(row, &rect);
        return CPoint(listRect.left + 40, listRect.top + rect.top + rect.Height() / 2);
    }

    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    CAirForce raid;
    CAir* fighter = nullptr;
    CAir* bomber = nullptr;
    int bomberSlot = -1;
};

// The aircraft scrapping dialog on the program started headless: the rows of a base's air units
// with their fields (rows without a type hidden), OK greyed until something is entered, Space for
// the whole slot, a typed count cut to what the row holds, and OK writing the list and the
// returned materials back; Esc changes nothing.
#include "factory/AirScrapDlg.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "factory/AirScrapLayout.h"
#include "model/Air.h"
#include "model/Base.h"
#include "model/Materials.h"
#include "platform/WindowDefs.h"
#include "shell/NumberEdit.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/Printers.h"

namespace {

namespace AirScrapLook = AirScrapLayout;

class AirScrapDlgTest : public DialogFixture<CAirScrapDlg> {
protected:
    void SetUp() override {
        WriteCodedPicture(AirScrapLook::kPicture, AirScrapLook::kPictureSize);
        ASSERT_TRUE(app.Start());
        zero.m_strShortName = "零戦";
        zero.m_nIron = 3;
        zero.m_nAluminium = 5;
        suisei.m_strShortName = "彗星";
        for (auto [type, notMoved, moved] : {std::tuple{&zero, 5, 3}, std::tuple{&suisei, 2, 0}}) {
            const int slot = base.m_AirList.FindOrAddSlot(type);
            base.m_AirList.AddCount(slot, CAirList::kNotMoved, notMoved);
            base.m_AirList.AddCount(slot, CAirList::kMoved, moved);
        }
        base.m_nAirfield = 60;
    }
    int Run(const std::vector<Step>& steps) {
        QueueSteps(steps, "AirScrapDlg", "no scrapping dialog is waiting");
        CAirScrapDlg dlg(app.Frame());
        dlg.m_pBase = &base;
        const int answer = dlg.DoModal();
        ExpectEveryStepMade();
        return answer;
    }
    void Type(CAirScrapDlg& dlg, int id, const char* text) {
        dlg.GetDlgItem(id)->SetFocus();
        app.H().Backend().InjectText(text);
        app.H().PumpUntilIdle();
    }
    static std::string FieldText(CAirScrapDlg& dlg, int id) { return WindowText(*dlg.GetDlgItem(id)); }
    static std::uint32_t FaceAt(CPoint face) { return PictureColor(face + CSize(9, 7)); }
    static CPoint Inside(const CRect& button) { return button.TopLeft() + CSize(9, 7); }

    CAir zero;
    CAir suisei;
    CBase base;
};

TEST_F(AirScrapDlgTest, TheRowsAreListedAndOkWaitsForAnEntry) {
    const int answer = Run({[&](CAirScrapDlg& dlg) {
        EXPECT_EQ(WindowText(dlg), "航空機廃棄");
        EXPECT_EQ(ClientSize(dlg), AirScrapLook::kClientSize);
        for (int row = 0; row < AirScrapLook::kRows; ++row)
            EXPECT_EQ(dlg.GetDlgItem(1000 + row)->IsWindowVisible() != FALSE, row < 2) << row;
        EXPECT_GT(WhitePixels(dlg, AirScrapLook::TypeName(0)), 10);
        EXPECT_EQ(WhitePixels(dlg, AirScrapLook::TypeName(2)), 0);
        EXPECT_EQ(Pixel(dlg, AirScrapLook::Cell(2).CenterPoint()), 0u) << "a row without a type loses its cell";
        EXPECT_EQ(Pixel(dlg, Inside(AirScrapLook::kOkButton)), FaceAt(AirScrapLook::kOkDisabledFace));
        Type(dlg, 1000, "20");
        EXPECT_EQ(FieldText(dlg, 1000), "8");
        Press(VK_ESCAPE);
    }});
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_EQ(base.m_AirList.GetCount(0, CAirList::kBoth), 8) << "nothing changes without OK";
}

// 4 of 5 + 3 leave 4 and none moved; Space takes both 彗星, whose slot then goes. 4 × (3, 5) come
// back in the moved halves.
TEST_F(AirScrapDlgTest, OkScrapsWhatWasEntered) {
    const int answer = Run({[&](CAirScrapDlg& dlg) {
        Type(dlg, 1000, "4");
        EXPECT_EQ(FieldText(dlg, 1000), "4");
        Type(dlg, 1001, " ");
        EXPECT_EQ(FieldText(dlg, 1001), "最大");
        EXPECT_STREQ(dlg.GetRules()->GetCountLine().GetString(), "    4/    4/ 60");
        MoveNow(dlg, AirScrapLook::kOkButton.CenterPoint());
        app.H().PumpUntilIdle();
        EXPECT_EQ(Pixel(dlg, Inside(AirScrapLook::kOkButton)), FaceAt(AirScrapLook::kOkLitFace));
        ClickNow(dlg, AirScrapLook::kOkButton.CenterPoint());
    }});
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(base.m_AirList.GetAir(0), &zero);
    EXPECT_EQ(base.m_AirList.GetCount(0, CAirList::kNotMoved), 4);
    EXPECT_EQ(base.m_AirList.GetCount(0, CAirList::kMoved), 0);
    EXPECT_EQ(base.m_AirList.GetAir(1), nullptr);
    EXPECT_EQ(base.GetStock(kMaterialIron, CBase::kMoved), 12);
    EXPECT_EQ(base.GetStock(kMaterialAluminium, CBase::kMoved), 20);
}

} // namespace

// The seams through which the screen folders reach the frame and each other: the program's start-up
// fills every one, and one left empty tells the player instead of doing nothing.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "air/AirOrganize.h"
#include "app/GameScreens.h"
#include "model/Base.h"
#include "shell/MainFrame.h"
#include "shell/MainFrameSeams.h"
#include "shell/PopupFrameKinds.h"
#include "shell/Seam.h"
#include "shell/StepStandIns.h"
#include "tests/support/NoticeRecorder.h"

namespace {

// Every seam emptied (a seam built with its own folder's dialog keeps it) and the frame's parts
// taken out, then put back as they were, and the pop-up kinds the start-up installs put back too.
class SeamsEmptied : public ::testing::Test {
protected:
    void SetUp() override {
        // Installing is how a kind's classes are read: each is put straight back.
        for (int k = 0; k < kSeamsPopupKinds; ++k)
            m_popups.push_back(CPopupFrameKinds::Install(static_cast<PopupKind>(k), {}));
        for (int k = 0; k < kSeamsPopupKinds; ++k)
            CPopupFrameKinds::Install(static_cast<PopupKind>(k), m_popups[static_cast<size_t>(k)]);
        m_parts = CMainFrame::s_parts;
        CMainFrame::s_parts = FrameParts{};
        for (SeamBase* seam : GetSeams()) {
            m_seams.push_back({seam, seam->GetAny()});
            seam->Reset();
        }
    }
    void TearDown() override {
        CMainFrame::s_parts = m_parts;
        for (const auto& [seam, function] : m_seams)
            seam->SetAny(function);
        for (int k = 0; k < kSeamsPopupKinds; ++k)
            CPopupFrameKinds::Install(static_cast<PopupKind>(k), m_popups[static_cast<size_t>(k)]);
    }

private:
    static constexpr int kSeamsPopupKinds = static_cast<int>(PopupKind::Count);
    std::vector<PopupFrameClasses> m_popups;
    FrameParts m_parts;
    std::vector<std::pair<SeamBase*, SeamBase::AnyFunction>> m_seams;
};

TEST_F(SeamsEmptied, TheProgramsStartUpInstallsEveryFramePartAndEverySeam) {
    std::vector<std::string> emptyBefore;
    for (const SeamBase* seam : GetSeams())
        if (!seam->IsInstalled()) emptyBefore.push_back(seam->GetName());
    ASSERT_FALSE(emptyBefore.empty()) << "start-up has seams to fill";

    RegisterGameScreenViews();
    InstallGamePopups();

    std::set<std::string> names;
    std::set<const void*> members;
    ForEachFramePart([&](auto member, const char* name) {
        EXPECT_NE(CMainFrame::s_parts.*member, nullptr) << "FrameParts::" << name;
        EXPECT_TRUE(names.insert(name).second) << name << " listed twice";
        EXPECT_TRUE(members.insert(&(CMainFrame::s_parts.*member)).second) << name << " names another's member";
        EXPECT_STREQ(FramePartName(member), name);
    });
    EXPECT_EQ(members.size(), CountFrameParts());
    for (const SeamBase* seam : GetSeams()) {
        EXPECT_TRUE(seam->IsInstalled()) << seam->GetName();
        EXPECT_TRUE(names.insert(seam->GetName()).second) << seam->GetName() << " named twice";
    }
    // The hooks that the screen folders keep.
    for (const char* name :
         {"CMainFrame::s_pfnForceShipSelectDlg", "CMainFrame::s_pfnRouteListDlg", "CMainMapView::s_pfnAttackOrderDlg",
          "CBombingBaseView::s_pfnTargetDialog", "CShipBuildView::s_pfnDockWorkDialog",
          "CShipDataView::s_pfnAirScrapDlg", "CBaseDataView::s_pfnDockyardDlg", "CLoadingDlg::s_pfnAirLoadDlg"})
        EXPECT_EQ(names.count(name), 1u) << name;
}

// A part called while it is not installed: the stand-in naming it, once a turn, and what the caller
// gets when the part has nothing to do.
TEST_F(SeamsEmptied, APartNotInstalledTellsThePlayerAndGivesWhatNothingToDoGives) {
    NoticeRecorder notices;
    ClearRunStepStandIns();
    StartStandInTurn();
    CBase base;
    EXPECT_FALSE(CallFramePart(CMainFrame::s_parts, &FrameParts::airOrderDlg, nullptr, base));
    EXPECT_EQ(CallFramePart(CMainFrame::s_parts, &FrameParts::airOrganizeBaseDlg, nullptr, &base, 3, nullptr), nullptr);
    CallFramePart(CMainFrame::s_parts, &FrameParts::dockListDlg, nullptr);
    CallFramePart(CMainFrame::s_parts, &FrameParts::dockListDlg, nullptr);
    Seam<int (*)(int)> doubled("doubled");
    EXPECT_EQ(doubled(21), 0);
    EXPECT_EQ(doubled.CallOr(-1, 21), -1);
    doubled = [](int value) { return value * 2; };
    EXPECT_EQ(doubled.CallOr(-1, 21), 42) << "installed, it runs";

    EXPECT_EQ(GetRunStepStandIns(), std::vector<StepStandIn>(6, StepStandIn::PartNotInstalled));
    std::vector<std::string> told;
    for (const RecordedNotice& notice : notices.Notices())
        told.push_back(notice.text.GetString());
    EXPECT_EQ(told, (std::vector<std::string>{"airOrderDlgの部品は未実装です", "airOrganizeBaseDlgの部品は未実装です",
                                              "dockListDlgの部品は未実装です", "doubledの部品は未実装です"}));
    ClearRunStepStandIns();
}

} // namespace

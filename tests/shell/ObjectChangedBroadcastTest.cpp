// The main frame's object-changed broadcast: the model's removal notices reach the views of the
// open pop-up frames that listen, before the object is deleted; a listener may close its own
// frame; a ship that goes reaches every window of the base sheet as a TRIGGER message.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "document/TamrelDoc.h"
#include "model/ObjectChangedNotice.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/TF.h"
#include "platform/View.h"
#include "shell/MainFrame.h"
#include "shell/ObjectChangedListener.h"
#include "shell/PopupFrame.h"
#include "shell/PopupFrameKinds.h"
#include "shell/RegisteredMessages.h"
#include "shell/TriggerCodes.h"
#include "tests/shell/AppStart.h"
#include "tests/support/OpeningScenario.h"

namespace object_changed_broadcast_test {

struct HeardNotice {
    int kind;
    CObject* object;
    CString name; // of a fleet, read while it still lived
};

// A sheet showing one object that records what it hears and closes its frame when its object goes.
class CListeningSheet : public CView, public IObjectChangedListener {
    DECLARE_DYNCREATE(CListeningSheet)
public:
    void OnDraw(CDC*) override {}
    void OnObjectChanged(int kind, CObject* object) override {
        auto* force = dynamic_cast<CTF*>(object);
        s_heard.push_back({kind, object, force ? force->GetName() : CString()});
        if (kind == kObjectChangedForceRemoving && object == m_pShown) {
            m_pShown = nullptr;
            GetParentFrame()->DestroyWindow();
        }
    }
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == GetTriggerMessage() && wParam == static_cast<WPARAM>(kTriggerObjectChanged))
            s_triggered.push_back(reinterpret_cast<CObject*>(lParam));
        return CView::OnRegisteredMessage(message, wParam, lParam);
    }
    CObject* m_pShown = nullptr;
    static inline std::vector<HeardNotice> s_heard;
    static inline std::vector<CObject*> s_triggered;
};
IMPLEMENT_DYNCREATE(CListeningSheet, CView)

class CListeningFrame : public CPopupFrame {
    DECLARE_DYNCREATE(CListeningFrame)
};
IMPLEMENT_DYNCREATE(CListeningFrame, CPopupFrame)

void PrepareListeningSheet(CView* view, int, CObject* object) { static_cast<CListeningSheet*>(view)->m_pShown = object; }

constexpr PopupFrameClasses kListeningClasses{RUNTIME_CLASS(CListeningFrame), RUNTIME_CLASS(CListeningSheet),
                                              &PrepareListeningSheet, nullptr};

class ObjectChangedBroadcastTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.LinkBuiltFiles({"kvrsnr1.snr"});
        ASSERT_TRUE(app.Start());
        frame = app.Frame();
        doc = frame->GetTamrelDoc();
        ASSERT_TRUE(LoadOpeningScenario(*doc));
        for (PopupKind kind : {PopupKind::TFData, PopupKind::BaseData})
            m_saved.push_back({kind, CPopupFrameKinds::Install(kind, kListeningClasses)});
        CListeningSheet::s_heard.clear();
        CListeningSheet::s_triggered.clear();
    }
    void TearDown() override {
        frame->CloseAllPopups();
        app.H().PumpUntilIdle();
        for (const auto& [kind, classes] : m_saved)
            CPopupFrameKinds::Install(kind, classes);
        app.Exit();
    }
    CTF* JapaneseFleet(int skip = 0) {
        for (int i = 0; i < doc->m_TFArray.GetSize(); ++i) {
            CTF* fleet = doc->m_TFArray.GetAtOrNull(i);
            if (fleet && fleet->GetSide() == kSideJapan && skip-- == 0) return fleet;
        }
        return nullptr;
    }

    AppStart app;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    std::vector<std::pair<PopupKind, PopupFrameClasses>> m_saved;
};

TEST_F(ObjectChangedBroadcastTest, TheSheetOfARemovedFleetHearsItWhileItLivesAndCloses) {
    CTF* shown = JapaneseFleet(0);
    CTF* other = JapaneseFleet(1);
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(other, nullptr);
    const CString shownName = shown->GetName();
    ASSERT_NE(CPopupFrameKinds::OpenOrActivate(*frame, PopupKind::TFData, shown), nullptr);

    // Another fleet goes: the sheet hears it and stays.
    doc->RemoveForce(other);
    ASSERT_EQ(CListeningSheet::s_heard.size(), 1u);
    EXPECT_EQ(CListeningSheet::s_heard[0].kind, kObjectChangedForceRemoving);
    EXPECT_NE(frame->m_pTFDataFrame, nullptr);

    // Its own fleet goes: heard before the delete (its name still readable), the frame closes and
    // its slot is empty at once.
    doc->RemoveForce(shown);
    ASSERT_EQ(CListeningSheet::s_heard.size(), 2u);
    EXPECT_EQ(CListeningSheet::s_heard[1].kind, kObjectChangedForceRemoving);
    EXPECT_EQ(CListeningSheet::s_heard[1].name, shownName);
    EXPECT_EQ(frame->m_pTFDataFrame, nullptr);
    app.H().PumpUntilIdle();
    EXPECT_EQ(CListeningSheet::s_heard.size(), 2u);
}

TEST_F(ObjectChangedBroadcastTest, AShipThatGoesReachesTheBaseSheetAsTriggerAndEveryListener) {
    ASSERT_NE(CPopupFrameKinds::OpenOrActivate(*frame, PopupKind::BaseData, doc->m_BaseArray.GetAtOrNull(0)), nullptr);
    ASSERT_NE(CPopupFrameKinds::OpenOrActivate(*frame, PopupKind::TFData, JapaneseFleet(0)), nullptr);
    CShip* ship = nullptr;
    for (int i = 0; i < doc->m_ShipArray.GetSize() && !ship; ++i)
        ship = doc->m_ShipArray.GetAtOrNull(i);
    ASSERT_NE(ship, nullptr);

    doc->RemoveShip(ship);
    // Both sheets' views listen; the base sheet's view hears the ship a second time as TRIGGER 45.
    ASSERT_EQ(CListeningSheet::s_heard.size(), 2u);
    for (const HeardNotice& heard : CListeningSheet::s_heard) {
        EXPECT_EQ(heard.kind, kObjectChangedShipRemoving);
        EXPECT_EQ(heard.object, ship);
    }
    ASSERT_EQ(CListeningSheet::s_triggered.size(), 1u);
    EXPECT_EQ(CListeningSheet::s_triggered[0], ship);
}

TEST_F(ObjectChangedBroadcastTest, TheFrameHearsTheModelOnlyWhileItLives) {
    ASSERT_NE(CPopupFrameKinds::OpenOrActivate(*frame, PopupKind::TFData, JapaneseFleet(0)), nullptr);
    NotifyObjectChanged(kObjectChangedMapPoint, JapaneseFleet(1), 0);
    ASSERT_EQ(CListeningSheet::s_heard.size(), 1u);
    EXPECT_EQ(CListeningSheet::s_heard[0].kind, kObjectChangedMapPoint);

    // Silenced (as a file being read is), nothing reaches the windows.
    const ObjectChangedHandler receiver = SetObjectChangedHandler(nullptr);
    NotifyObjectChanged(kObjectChangedMapPoint, JapaneseFleet(1), 0);
    SetObjectChangedHandler(receiver);
    EXPECT_EQ(CListeningSheet::s_heard.size(), 1u);
}

} // namespace object_changed_broadcast_test

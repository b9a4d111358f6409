// F5 on the aircraft, ship-class, land-weapon and base data sheets: in developer mode it opens the
// developer editor of the sheet's kind as the Debug command opens it and then shows it the sheet's
// object; an editor already open is handed the object; a player's F5 does nothing; and while the
// editor's classes were not installed, the player is told so by the editor's name.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/TamrelDoc.h"
#include "info/InfoFrameClasses.h"
#include "info/InfoFrameKinds.h"
#include "model/Air.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/Corps.h"
#include "platform/FrameWnd.h"
#include "platform/View.h"
#include "shell/MainFrame.h"
#include "shell/PopupFrame.h"
#include "shell/PopupFrameKinds.h"
#include "shell/StepStandIns.h"
#include "tests/shell/AppStart.h"
#include "tests/support/BaseSheetWorld.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/PlayerInput.h"

namespace sheet_editor_key_test {

// An editor that notes what it is given before its set-up, and each object it is shown afterwards
// together with whether its set-up had run.
class CKeyTestEditorView : public CView {
    DECLARE_DYNCREATE(CKeyTestEditorView)
public:
    void OnDraw(CDC*) override {}
    void OnInitialUpdate() override {
        CView::OnInitialUpdate();
        m_bSetUp = true;
    }
    bool m_bSetUp = false;
    static inline std::vector<CObject*> s_prepared;
    static inline std::vector<std::pair<CObject*, bool>> s_shown;
};
IMPLEMENT_DYNCREATE(CKeyTestEditorView, CView)

void PrepareKeyTestEditor(CView*, int, CObject* object) { CKeyTestEditorView::s_prepared.push_back(object); }
void ShowKeyTestEditor(CView* view, CObject* object) {
    CKeyTestEditorView::s_shown.emplace_back(object, static_cast<CKeyTestEditorView*>(view)->m_bSetUp);
}
const PopupFrameClasses kKeyTestEditor{RUNTIME_CLASS(CPopupFrame), RUNTIME_CLASS(CKeyTestEditorView),
                                       &PrepareKeyTestEditor, &ShowKeyTestEditor};

// The kinds the tests install and take out again.
constexpr PopupKind kKeyTestKinds[] = {PopupKind::AirData,   PopupKind::ClassData, PopupKind::CorpsData,
                                       PopupKind::BaseData,  PopupKind::AirEdit,   PopupKind::ClassEdit,
                                       PopupKind::CorpsEdit, PopupKind::BaseEdit};

// A sheet, the editor its F5 opens and two objects of its kind.
struct SheetCase {
    const char* name;
    PopupKind sheet;
    PopupKind editor;
    std::function<void(CMainFrame&, CObject*)> open;
    CObject* first;
    CObject* second;
};

class SheetEditorKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (PopupKind kind : kKeyTestKinds)
            m_saved.push_back({kind, CPopupFrameKinds::Install(kind, {})});
        InstallInfoFrames();
        ASSERT_TRUE(app.Start("-qelt"));
        ASSERT_TRUE(DeveloperMode);
        frame = app.Frame();
        ForgetInfoFramePlaces();
        doc = frame->GetTamrelDoc();
        ASSERT_NE(doc, nullptr);
        FillBaseSheetWorld(*doc);
        for (const char* name : {"零戦", "隼"}) {
            auto type = std::make_unique<CAir>();
            type->m_strName = name;
            doc->m_AirArray.Add(type.release());
        }
        for (const char* name : {"大和型", "翔鶴型"}) {
            auto shipClass = std::make_unique<CClass>();
            shipClass->m_strName = name;
            doc->m_ClassArray.Add(shipClass.release());
        }
        for (const char* name : {"九七式中戦車", "歩兵"}) {
            auto type = std::make_unique<CCorps>();
            type->m_strName = name;
            type->m_strShortName = name;
            doc->m_CorpsArray.Add(type.release());
        }
        CKeyTestEditorView::s_prepared.clear();
        CKeyTestEditorView::s_shown.clear();
        ClearRunStepStandIns();
    }
    void TearDown() override {
        app.Exit();
        ForgetInfoFramePlaces();
        for (const auto& [kind, classes] : m_saved)
            CPopupFrameKinds::Install(kind, classes);
    }

    std::vector<SheetCase> Cases() {
        return {
            {"aircraft", PopupKind::AirData, PopupKind::AirEdit,
             [](CMainFrame& main, CObject* object) { main.ShowAirData(static_cast<CAir*>(object)); },
             doc->m_AirArray.GetAtOrNull(0), doc->m_AirArray.GetAtOrNull(1)},
            {"ship class", PopupKind::ClassData, PopupKind::ClassEdit,
             [](CMainFrame& main, CObject* object) { main.ShowClassData(static_cast<CClass*>(object)); },
             doc->m_ClassArray.GetAtOrNull(0), doc->m_ClassArray.GetAtOrNull(1)},
            {"land weapon", PopupKind::CorpsData, PopupKind::CorpsEdit,
             [](CMainFrame& main, CObject* object) { main.ShowCorpsData(static_cast<CCorps*>(object)); },
             doc->m_CorpsArray.GetAtOrNull(0), doc->m_CorpsArray.GetAtOrNull(1)},
            {"base", PopupKind::BaseData, PopupKind::BaseEdit,
             [](CMainFrame& main, CObject* object) { main.ShowBaseData(static_cast<CBase*>(object)); }, doc->GetBase(5),
             doc->GetBase(6)},
        };
    }
    CFrameWnd*& Slot(PopupKind kind) { return frame->*CPopupFrameKinds::Info(kind).slot; }
    // The sheet opened (or shown the object) and given the keyboard, then F5.
    void PressF5On(const SheetCase& sheet, CObject* object) {
        sheet.open(*frame, object);
        app.H().PumpUntilIdle();
        CFrameWnd* popup = Slot(sheet.sheet);
        ASSERT_NE(popup, nullptr);
        CWnd* view = popup->GetDlgItem(AFX_IDW_PANE_FIRST);
        ASSERT_NE(view, nullptr);
        view->SetFocus();
        PressKey(app.H().Backend(), VK_F5);
        app.H().PumpUntilIdle();
    }
    void Close(PopupKind kind) {
        if (CFrameWnd* popup = Slot(kind)) popup->SendMessage(WM_CLOSE);
        app.H().PumpUntilIdle();
    }

    AppStart app;
    CMainFrame* frame = nullptr;
    CTamrelDoc* doc = nullptr;
    std::vector<std::pair<PopupKind, PopupFrameClasses>> m_saved;
};

TEST_F(SheetEditorKeyTest, F5InDeveloperModeOpensTheEditorAtTheSheetsObjectAndHandsAnOpenOneTheNext) {
    for (const SheetCase& sheet : Cases()) {
        SCOPED_TRACE(sheet.name);
        ASSERT_NE(sheet.first, nullptr);
        ASSERT_NE(sheet.second, nullptr);
        CPopupFrameKinds::Install(sheet.editor, kKeyTestEditor);
        CKeyTestEditorView::s_prepared.clear();
        CKeyTestEditorView::s_shown.clear();

        DeveloperMode = 0;
        PressF5On(sheet, sheet.first);
        DeveloperMode = 1;
        EXPECT_EQ(Slot(sheet.editor), nullptr) << "a player's F5 opens nothing";
        EXPECT_TRUE(CKeyTestEditorView::s_shown.empty());

        PressF5On(sheet, sheet.first);
        CFrameWnd* editor = Slot(sheet.editor);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(CKeyTestEditorView::s_prepared, std::vector<CObject*>{nullptr}) << "opened as the command opens it";
        const std::vector<std::pair<CObject*, bool>> first{{sheet.first, true}};
        EXPECT_EQ(CKeyTestEditorView::s_shown, first) << "then shown the sheet's object";

        // The sheet on another object: the open editor is handed it, and no second one opens.
        PressF5On(sheet, sheet.second);
        EXPECT_EQ(Slot(sheet.editor), editor);
        EXPECT_EQ(CKeyTestEditorView::s_prepared.size(), 1u);
        const std::vector<std::pair<CObject*, bool>> both{{sheet.first, true}, {sheet.second, true}};
        EXPECT_EQ(CKeyTestEditorView::s_shown, both);
        EXPECT_TRUE(GetRunStepStandIns().empty());

        Close(sheet.editor);
        Close(sheet.sheet);
        EXPECT_EQ(Slot(sheet.editor), nullptr);
    }
}

// Every sheet's editor is in the game; one whose classes were not installed is a fault the player
// is told of by the editor's name, and nothing opens.
TEST_F(SheetEditorKeyTest, F5WithoutTheEditorInstalledTellsThePlayerItsName) {
    const char* const told[] = {"航空機エディットの画面は未実装です", "艦型エディットの画面は未実装です",
                                "陸戦兵器エディットの画面は未実装です", "根拠地エディットの画面は未実装です"};
    const std::vector<SheetCase> cases = Cases();
    ASSERT_EQ(cases.size(), std::size(told));
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_FALSE(FindPopupStandIn(cases[i].editor).has_value());
        ASSERT_FALSE(CPopupFrameKinds::IsAvailable(cases[i].editor));
        NoticeRecorder notices;
        StartStandInTurn();
        ClearRunStepStandIns();
        PressF5On(cases[i], cases[i].first);
        EXPECT_EQ(GetRunStepStandIns(), std::vector<StepStandIn>{StepStandIn::ScreenWithoutView});
        EXPECT_EQ(notices.Texts(), std::vector<std::string>{told[i]});
        EXPECT_EQ(Slot(cases[i].editor), nullptr);
        Close(cases[i].sheet);
    }
}

} // namespace sheet_editor_key_test

#include "tests/support/SheetOpenRecorder.h"

#include "platform/View.h"
#include "shell/MainFrame.h"
#include "shell/PopupFrame.h"

namespace {

std::vector<SheetOpen> g_sheetOpens;

class CRecordedSheetView : public CView {
    DECLARE_DYNCREATE(CRecordedSheetView)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(CRecordedSheetView, CView)

class CRecordedSheetFrame : public CPopupFrame {
    DECLARE_DYNCREATE(CRecordedSheetFrame)
};
IMPLEMENT_DYNCREATE(CRecordedSheetFrame, CPopupFrame)

template <PopupKind Kind> void RecordPrepared(CView*, int, CObject* object) { g_sheetOpens.push_back({Kind, object}); }

template <PopupKind Kind> void RecordShown(CView*, CObject* object) { g_sheetOpens.push_back({Kind, object}); }

template <PopupKind Kind> constexpr PopupFrameClasses RecordingClasses() {
    return {RUNTIME_CLASS(CRecordedSheetFrame), RUNTIME_CLASS(CRecordedSheetView), &RecordPrepared<Kind>,
            &RecordShown<Kind>};
}

// The kinds opened on an object.
constexpr std::pair<PopupKind, PopupFrameClasses> kRecordedKinds[] = {
    {PopupKind::AirData, RecordingClasses<PopupKind::AirData>()},
    {PopupKind::ClassData, RecordingClasses<PopupKind::ClassData>()},
    {PopupKind::ShipData, RecordingClasses<PopupKind::ShipData>()},
    {PopupKind::BaseData, RecordingClasses<PopupKind::BaseData>()},
    {PopupKind::TFData, RecordingClasses<PopupKind::TFData>()},
    {PopupKind::SFData, RecordingClasses<PopupKind::SFData>()},
    {PopupKind::CorpsData, RecordingClasses<PopupKind::CorpsData>()},
    {PopupKind::AirPositionList, RecordingClasses<PopupKind::AirPositionList>()},
    {PopupKind::CorpsPositionList, RecordingClasses<PopupKind::CorpsPositionList>()},
    {PopupKind::ClassPositionList, RecordingClasses<PopupKind::ClassPositionList>()},
    {PopupKind::ClassSpec, RecordingClasses<PopupKind::ClassSpec>()},
    {PopupKind::TankSpec, RecordingClasses<PopupKind::TankSpec>()},
    {PopupKind::AirSpec, RecordingClasses<PopupKind::AirSpec>()},
};

} // namespace

void PrintTo(const SheetOpen& open, std::ostream* os) {
    *os << "{kind " << static_cast<int>(open.kind) << ", " << open.object << "}";
}

SheetOpenRecorder::SheetOpenRecorder() {
    g_sheetOpens.clear();
    for (const auto& [kind, classes] : kRecordedKinds)
        m_saved.push_back({kind, CPopupFrameKinds::Install(kind, classes)});
}

SheetOpenRecorder::~SheetOpenRecorder() {
    for (const auto& [kind, classes] : m_saved)
        CPopupFrameKinds::Install(kind, classes);
    g_sheetOpens.clear();
}

const std::vector<SheetOpen>& SheetOpenRecorder::Opened() const { return g_sheetOpens; }

void SheetOpenRecorder::Clear() { g_sheetOpens.clear(); }

void SheetOpenRecorder::CloseOpen() {
    CMainFrame* mainFrame = GetMainFrame();
    if (!mainFrame) return;
    for (const auto& [kind, classes] : kRecordedKinds)
        if (CFrameWnd* open = mainFrame->*CPopupFrameKinds::Info(kind).slot) open->DestroyWindow();
}

// The Debug menu's master-data file commands and the import of the predecessor's scenario data:
// each asks for a file in the program folder and hands the chosen path to the document. A file
// that cannot be read leaves the game as it was, without a word.
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "platform/FileDialog.h"
#include "resources/ResourceIds.h"
#include "shell/MainFrame.h"

namespace {

struct MasterFileCommand {
    UINT id;
    BOOL open;
    const char* extension;
    const char* filter;
    bool (CTamrelDoc::*run)(const char* path);
};

constexpr const char* kClassFilter = "Ostrevo２艦型データ(*.CLS)|*.CLS|全てのﾌｧｲﾙ(*.*)|*.*||";
constexpr const char* kAirFixFilter = "Ostrevo２航空機固定部データ(*.AIRFIX)|*.AIRFIX|全てのﾌｧｲﾙ(*.*)|*.*||";
constexpr const char* kCorpsFilter = "Ostrevo２陸戦兵器データ(*.CORPS)|*.CORPS|全てのﾌｧｲﾙ(*.*)|*.*||";
constexpr const char* kShipFilter = "Ostrevo２個艦固定部データ(*.SHIP)|*.SHIP|全てのﾌｧｲﾙ(*.*)|*.*||";
// The base file and the requirement file share it.
constexpr const char* kBaseFilter = "Ostrevo２根拠地データ(*.BASE)|*.BASE|全てのﾌｧｲﾙ(*.*)|*.*||";
constexpr const char* kShipNameFilter = "Ostrevo個艦名データ(*.SHIPNAME)|*.SHIPNAME|全てのﾌｧｲﾙ(*.*)|*.*||";

constexpr MasterFileCommand kCommands[] = {
    {ID_CLASS_LOAD, TRUE, "CLS", kClassFilter, &CTamrelDoc::LoadClassFile},
    {ID_CLASS_SAVE, FALSE, "CLS", kClassFilter, &CTamrelDoc::SaveClassFile},
    {ID_AIR_TYPE_LOAD, TRUE, "AIRFIX", kAirFixFilter, &CTamrelDoc::LoadAirFixFile},
    {ID_AIR_TYPE_SAVE, FALSE, "AIRFIX", kAirFixFilter, &CTamrelDoc::SaveAirFixFile},
    {ID_LAND_WEAPON_LOAD, TRUE, "CORPS", kCorpsFilter, &CTamrelDoc::LoadCorpsFile},
    {ID_LAND_WEAPON_SAVE, FALSE, "CORPS", kCorpsFilter, &CTamrelDoc::SaveCorpsFile},
    {ID_SHIP_LOAD, TRUE, "SHIP", kShipFilter, &CTamrelDoc::LoadShipFile},
    {ID_SHIP_SAVE, FALSE, "SHIP", kShipFilter, &CTamrelDoc::SaveShipFile},
    {ID_BASE_LOAD, TRUE, "BASE", kBaseFilter, &CTamrelDoc::LoadBaseFile},
    {ID_BASE_SAVE, FALSE, "BASE", kBaseFilter, &CTamrelDoc::SaveBaseFile},
    {ID_REQUIREMENT_LOAD, TRUE, "RUTE", kBaseFilter, &CTamrelDoc::LoadRequirementFile},
    {ID_REQUIREMENT_SAVE, FALSE, "RUTE", kBaseFilter, &CTamrelDoc::SaveRequirementFile},
    {ID_SHIP_NAME_LOAD, TRUE, "SHIPNAME", kShipNameFilter, &CTamrelDoc::LoadShipNameFile},
    {ID_SHIP_NAME_SAVE, FALSE, "SHIPNAME", kShipNameFilter, &CTamrelDoc::SaveShipNameFile},
};

constexpr const char* kOldScenarioFilter = "旧Ostrevoｼﾅﾘｵ(sinario*.snr)|sinario*.SNR|全てのﾌｧｲﾙ(*.*)|*.*||";
constexpr const char* kOldScenarioExtension = "SNR";
// The route editors' display code: with no route the maps show none.
constexpr WPARAM kRouteDisplayStep = 5;

// The chosen path, or empty when the player cancelled. A save may name a new file and asks before
// it replaces one.
CString AskPath(CMainFrame& frame, BOOL open, const char* extension, const char* filter) {
    const DWORD flags =
        OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | (open ? OFN_FILEMUSTEXIST : static_cast<DWORD>(OFN_OVERWRITEPROMPT));
    CFileDialog dlg(open, extension, nullptr, flags, filter, &frame);
    const CString folder = GetAppFolder();
    dlg.m_ofn.lpstrInitialDir = folder.GetString();
    if (dlg.DoModal() != IDOK) return CString();
    return dlg.GetPathName();
}

} // namespace

void CMainFrame::OnMasterDataFile(UINT id) {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc) return;
    for (const MasterFileCommand& command : kCommands) {
        if (command.id != id) continue;
        const CString path = AskPath(*this, command.open, command.extension, command.filter);
        if (path.IsEmpty()) return;
        // A file read replaces the objects it holds: the route shown on the maps may be one of them.
        if (command.open) OnTrigger(kRouteDisplayStep, 0);
        (doc->*command.run)(path.GetString());
        return;
    }
}

void CMainFrame::OnImportOldVersionData() {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc) return;
    const CString path = AskPath(*this, TRUE, kOldScenarioExtension, kOldScenarioFilter);
    if (path.IsEmpty()) return;
    // The route shown on the maps may belong to the game the import replaces.
    OnTrigger(kRouteDisplayStep, 0);
    doc->ImportOldVersionData(path.GetString());
}

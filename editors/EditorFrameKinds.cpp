#include "editors/EditorFrameKinds.h"

#include "editors/AirEditFrame.h"
#include "editors/AirEditView.h"
#include "editors/BaseEditFrame.h"
#include "editors/BaseEditView.h"
#include "editors/ClassEditFrame.h"
#include "editors/ClassEditView.h"
#include "editors/CorpsEditFrame.h"
#include "editors/CorpsEditView.h"
#include "editors/CountryBaseEditFrame.h"
#include "editors/CountryBaseEditView.h"
#include "editors/ShipEditFrame.h"
#include "editors/ShipEditView.h"
#include "editors/ShipNameEditFrame.h"
#include "editors/ShipNameEditView.h"
#include "editors/ShipProductEditFrame.h"
#include "editors/ShipProductEditRules.h"
#include "editors/ShipProductEditView.h"
#include "editors/SinarioEditFrame.h"
#include "editors/SinarioEditView.h"
#include "editors/SubMarineForceEditFrame.h"
#include "editors/SubMarineForceEditView.h"
#include "editors/TaskForceEditFrame.h"
#include "editors/TaskForceEditView.h"
#include "editors/TechnologyEditFrame.h"
#include "editors/TechnologyEditView.h"
#include "editors/TrainEditFrame.h"
#include "editors/TrainEditView.h"
#include "editors/WeatherEditFrame.h"
#include "editors/WeatherEditView.h"
#include "model/Air.h"
#include "model/Corps.h"
#include "model/SF.h"

namespace {

const PopupFrameClassRow kEditorKinds[] = {
    {PopupKind::CorpsEdit, RUNTIME_CLASS(CCorpsEditFrame)},
    {PopupKind::ClassEdit, RUNTIME_CLASS(CClassEditFrame)},
    {PopupKind::SinarioEdit, RUNTIME_CLASS(CSinarioEditFrame)},
    {PopupKind::TechnologyEdit, RUNTIME_CLASS(CTechnologyEditFrame)},
    {PopupKind::TrainEdit, RUNTIME_CLASS(CTrainEditFrame)},
    {PopupKind::WeatherEdit, RUNTIME_CLASS(CWeatherEditFrame)},
    {PopupKind::AirEdit, RUNTIME_CLASS(CAirEditFrame)},
    {PopupKind::UsaShipProductEdit, RUNTIME_CLASS(CShipProductEditFrame)},
    {PopupKind::UkShipProductEdit, RUNTIME_CLASS(CShipProductEditFrame)},
    {PopupKind::UkSubmarineProductEdit, RUNTIME_CLASS(CShipProductEditFrame)},
    {PopupKind::ShipNameEdit, RUNTIME_CLASS(CShipNameEditFrame)},
    {PopupKind::TaskForceEdit, RUNTIME_CLASS(CTaskForceEditFrame)},
    {PopupKind::SubMarineForceEdit, RUNTIME_CLASS(CSubMarineForceEditFrame)},
    {PopupKind::CountryBaseEdit, RUNTIME_CLASS(CCountryBaseEditFrame)},
    {PopupKind::ShipEdit, RUNTIME_CLASS(CShipEditFrame)},
    {PopupKind::BaseEdit, RUNTIME_CLASS(CBaseEditFrame)},
    {PopupKind::UsaBaseEdit, RUNTIME_CLASS(CBaseEditFrame)},
};

// F5 on a land-weapon sheet hands the editor the sheet's type.
void ShowCorpsEditType(CView* view, CObject* object) {
    if (auto* editor = dynamic_cast<CCorpsEditView*>(view)) editor->SelectTypeObject(dynamic_cast<CCorps*>(object));
}

// The class a data sheet's F5 names.
void ShowClassInEditor(CView* view, CObject* shipClass) {
    if (auto* editor = dynamic_cast<CClassEditView*>(view)) editor->SelectClassObject(shipClass);
}

// F5 on an aircraft data sheet: the editor shows the sheet's type.
void ShowAirEditType(CView* view, CObject* object) {
    if (auto* editor = dynamic_cast<CAirEditView*>(view)) editor->SelectTypeObject(dynamic_cast<const CAir*>(object));
}

// F5 on a fleet sheet or the force list: the editor shows that fleet.
void ShowTaskForceEditFleet(CView* view, CObject* fleet) {
    if (auto* editor = dynamic_cast<CTaskForceEditView*>(view)) editor->SelectFleet(fleet);
}

// F5 on a submarine-force sheet: the editor shows the sheet's force.
void ShowSubForceInEditor(CView* view, CObject* object) {
    if (auto* editor = dynamic_cast<CSubMarineForceEditView*>(view)) editor->SelectSubForce(dynamic_cast<CSF*>(object));
}

// F5 on a ship sheet: the editor shows the sheet's ship.
void ShowShipEditShip(CView* view, CObject* ship) {
    if (auto* editor = dynamic_cast<CShipEditView*>(view)) editor->SelectShip(ship);
}

// The US-mainland base editor's kind has setting 1.
void PrepareBaseEditView(CView* view, int setting, CObject* /*object*/) {
    if (auto* form = dynamic_cast<CBaseEditView*>(view)) form->SetUsMainlandMode(setting == 1);
}

// F5 on a base sheet: the editor shows the sheet's base.
void ShowBaseInEditor(CView* view, CObject* base) {
    if (auto* editor = dynamic_cast<CBaseEditView*>(view)) editor->SelectBase(base);
}

// The schedule editors' form edits the schedule of its kind's setting.
void PrepareShipProductEditView(CView* view, int setting, CObject* /*object*/) {
    auto* form = dynamic_cast<CShipProductEditView*>(view);
    auto* doc = form ? form->GetTamrelDoc() : nullptr;
    if (doc) form->SetSchedule(CShipProductEditRules::GetSchedule(*doc, setting));
}

} // namespace

const CRuntimeClass* GetEditorFrameClass(PopupKind kind) { return FindPopupFrameClass(kEditorKinds, kind); }

BOOL InstallEditorView(PopupKind kind, const CRuntimeClass* viewClass, void (*prepareView)(CView*, int, CObject*),
                       void (*showObject)(CView*, CObject*)) {
    return InstallPopupView(kEditorKinds, kind, viewClass, prepareView, showObject);
}

void InstallEditorFrames() {
    // The header, the research state and the weather are one object each: nothing to hand the views.
    InstallEditorView(PopupKind::SinarioEdit, RUNTIME_CLASS(CSinarioEditView), nullptr, nullptr);
    InstallEditorView(PopupKind::TechnologyEdit, RUNTIME_CLASS(CTechnologyEditView), nullptr, nullptr);
    // The railways are chosen in the form itself.
    InstallEditorView(PopupKind::TrainEdit, RUNTIME_CLASS(CTrainEditView), nullptr, nullptr);
    InstallEditorView(PopupKind::WeatherEdit, RUNTIME_CLASS(CWeatherEditView), nullptr, nullptr);
    InstallEditorView(PopupKind::CountryBaseEdit, RUNTIME_CLASS(CCountryBaseEditView), nullptr, nullptr);
    InstallEditorView(PopupKind::CorpsEdit, RUNTIME_CLASS(CCorpsEditView), nullptr, &ShowCorpsEditType);
    InstallEditorView(PopupKind::ClassEdit, RUNTIME_CLASS(CClassEditView), nullptr, ShowClassInEditor);
    InstallEditorView(PopupKind::AirEdit, RUNTIME_CLASS(CAirEditView), nullptr, &ShowAirEditType);
    // The pool is the program's own: nothing to hand the view.
    InstallEditorView(PopupKind::ShipNameEdit, RUNTIME_CLASS(CShipNameEditView), nullptr, nullptr);
    InstallEditorView(PopupKind::TaskForceEdit, RUNTIME_CLASS(CTaskForceEditView), nullptr, &ShowTaskForceEditFleet);
    InstallEditorView(PopupKind::SubMarineForceEdit, RUNTIME_CLASS(CSubMarineForceEditView), nullptr,
                      &ShowSubForceInEditor);
    InstallEditorView(PopupKind::ShipEdit, RUNTIME_CLASS(CShipEditView), nullptr, &ShowShipEditShip);
    for (PopupKind kind : {PopupKind::BaseEdit, PopupKind::UsaBaseEdit})
        InstallEditorView(kind, RUNTIME_CLASS(CBaseEditView), PrepareBaseEditView, &ShowBaseInEditor);
    for (PopupKind kind :
         {PopupKind::UsaShipProductEdit, PopupKind::UkShipProductEdit, PopupKind::UkSubmarineProductEdit})
        InstallEditorView(kind, RUNTIME_CLASS(CShipProductEditView), PrepareShipProductEditView, nullptr);
}

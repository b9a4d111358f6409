#include "editors/EditorFrameKinds.h"

#include "editors/AirEditFrame.h"
#include "editors/AirEditView.h"
#include "editors/ClassEditFrame.h"
#include "editors/ClassEditView.h"
#include "editors/CorpsEditFrame.h"
#include "editors/CorpsEditView.h"
#include "editors/CountryBaseEditFrame.h"
#include "editors/CountryBaseEditView.h"
#include "editors/ShipProductEditFrame.h"
#include "editors/ShipProductEditRules.h"
#include "editors/ShipProductEditView.h"
#include "editors/SinarioEditFrame.h"
#include "editors/SinarioEditView.h"
#include "editors/TechnologyEditFrame.h"
#include "editors/TechnologyEditView.h"
#include "editors/TrainEditFrame.h"
#include "editors/TrainEditView.h"
#include "editors/WeatherEditFrame.h"
#include "editors/WeatherEditView.h"
#include "model/Air.h"
#include "model/Corps.h"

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
    {PopupKind::CountryBaseEdit, RUNTIME_CLASS(CCountryBaseEditFrame)},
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
    for (PopupKind kind :
         {PopupKind::UsaShipProductEdit, PopupKind::UkShipProductEdit, PopupKind::UkSubmarineProductEdit})
        InstallEditorView(kind, RUNTIME_CLASS(CShipProductEditView), PrepareShipProductEditView, nullptr);
}

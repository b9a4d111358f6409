/*
 * Creates the weather editor's frame and gives typed access to the form inside it.
 */
#include "editors/WeatherEditFrame.h"

#include "editors/WeatherEditView.h"

IMPLEMENT_DYNCREATE(CWeatherEditFrame, CEditorFrame)

CWeatherEditFrame::CWeatherEditFrame() : CEditorFrame(PopupKind::WeatherEdit) {}

CWeatherEditView* CWeatherEditFrame::GetEditView() const { return dynamic_cast<CWeatherEditView*>(GetEditorView()); }

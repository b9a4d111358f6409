#include "editors/CountryBaseEditFrame.h"

IMPLEMENT_DYNCREATE(CCountryBaseEditFrame, CEditorFrame)

CCountryBaseEditFrame::CCountryBaseEditFrame() : CEditorFrame(PopupKind::CountryBaseEdit) {}

#include "naval/FuelUnloadDlg.h"

#include "model/Base.h"
#include "model/Class.h"
#include "model/Materials.h"
#include "model/Ship.h"
#include "naval/PortDialogTemplates.h"
#include "naval/PortSupplyLayout.h"

IMPLEMENT_DYNAMIC(CFuelUnloadDlg, CPortFuelDlg)

using namespace PortSupplyLayout;

CFuelUnloadDlg::CFuelUnloadDlg(CWnd* parent)
    : CPortFuelDlg(IDD_FUEL_UNLOAD, kUnloadPicture, kUnloadAmountField, parent) {}

void CFuelUnloadDlg::OpenRules() {
    if (m_pShip && m_pBase) m_rules.Open(*m_pShip, *m_pBase);
}

void CFuelUnloadDlg::DrawFigures(CDC& dc) {
    if (!m_pShip || !m_pBase) return;
    DrawFigure(dc, kBaseFuelNotMoved, m_pBase->GetStock(kMaterialFuel, CBase::kNotMoved));
    DrawFigure(dc, kBaseFuelMoved, m_rules.GetBaseMovedAfter());
    DrawFigure(dc, kShipFuelAfter, m_rules.GetShipFuelAfter());
    DrawFigure(dc, kShipMaxFuel, m_pShip->m_pClass ? m_pShip->m_pClass->m_nMaxFuel : 0);
}

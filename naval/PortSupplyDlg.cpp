#include "naval/PortSupplyDlg.h"

#include "model/Base.h"
#include "model/Class.h"
#include "model/Materials.h"
#include "model/Ship.h"
#include "naval/PortDialogTemplates.h"
#include "naval/PortSupplyLayout.h"

IMPLEMENT_DYNAMIC(CPortSupplyDlg, CPortFuelDlg)

using namespace PortSupplyLayout;

CPortSupplyDlg::CPortSupplyDlg(CWnd* parent)
    : CPortFuelDlg(IDD_PORT_SUPPLY, kSupplyPicture, kSupplyAmountField, parent) {}

void CPortSupplyDlg::OpenRules() {
    if (m_pShip && m_pBase) m_rules.Open(*m_pShip, *m_pBase);
}

void CPortSupplyDlg::DrawFigures(CDC& dc) {
    if (!m_pShip || !m_pBase) return;
    DrawFigure(dc, kBaseFuelNotMoved, m_rules.GetBaseFuelAfter());
    DrawFigure(dc, kBaseFuelMoved, m_pBase->GetStock(kMaterialFuel, CBase::kMoved));
    DrawFigure(dc, kBaseAmmoNotMoved, m_pBase->GetStock(kMaterialAmmunition, CBase::kNotMoved));
    DrawFigure(dc, kBaseAmmoMoved, m_pBase->GetStock(kMaterialAmmunition, CBase::kMoved));
    DrawFigure(dc, kShipFuelAfter, m_rules.GetShipFuelAfter());
    DrawFigure(dc, kShipMaxFuel, m_pShip->m_pClass ? m_pShip->m_pClass->m_nMaxFuel : 0);
    DrawText(dc, kAmmoText, m_rules.GetAmmoText());
}

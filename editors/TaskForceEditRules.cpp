/*
 * Holds the fleet editor's list names and the numbering of its departure and port lists, and
 * applies port, number and side changes to a fleet. The departure list runs main bases, countries,
 * none; the port list also counts the US-mainland bases, so their item numbers are not
 * interchangeable.
 */
#include "editors/TaskForceEditRules.h"

#include "document/TamrelDoc.h"
#include "model/Base.h"
#include "model/TF.h"

namespace {

// The position is the mode code; the 予備 entries fill codes 5 to 8 so that 連合軍補充 stays at 9.
constexpr const char* kTaskForceMoveModeNames[] = {
    "日本軍作戦航海", "日本軍航路航海", "日本軍経路航海", "連合軍迎撃", "連合軍打撃", "予備",       "予備",
    "予備",           "予備",           "連合軍補充",     "連合軍上陸", "連合軍帰港", "連合軍回航", "連合軍機動",
};

constexpr const char* kTaskForceSideNames[] = {"日本", "連合"};

} // namespace

std::span<const char* const> CTaskForceEditRules::MoveModeNames() { return kTaskForceMoveModeNames; }

std::span<const char* const> CTaskForceEditRules::SideNames() { return kTaskForceSideNames; }

int CTaskForceEditRules::DepartureItem(const CTamrelDoc& doc, const CBasePoint* departure) {
    if (!departure) return CBase::kMainBaseCount + doc.m_CountryArray.GetSize();
    const int base = doc.GetBaseIndex(departure);
    if (base >= 0) return base;
    const int country = IsCountry(departure) ? doc.m_CountryArray.IndexOfObject(departure) : -1;
    // A point in neither group gives -1, which is no item, while a null departure gives the last
    // item.
    return country >= 0 ? CBase::kMainBaseCount + country : -1;
}

CBasePoint* CTaskForceEditRules::DepartureAt(const CTamrelDoc& doc, int item) {
    if (item < 0) return nullptr;
    if (item < CBase::kMainBaseCount) return doc.GetBase(item);
    return doc.m_CountryArray.GetAtOrNull(item - CBase::kMainBaseCount);
}

int CTaskForceEditRules::PortItem(const CTamrelDoc& doc, const CBasePoint* port) {
    const int item = doc.GetBaseOrCountryIndex(port);
    return item >= 0 ? item
                     : CBase::kMainBaseCount + doc.m_UsMainlandBaseArray.GetSize() + doc.m_CountryArray.GetSize();
}

void CTaskForceEditRules::ChoosePort(const CTamrelDoc& doc, CTF& fleet, int item) {
    CBasePoint* port = doc.GetBaseOrCountryByIndex(item);
    fleet.SetPortBase(port);
    // Only a base takes the fleet off the map; with a country the position stays.
    if (IsBase(port)) fleet.SetPosition(CPoint(-1, -1));
}

void CTaskForceEditRules::SetNumber(CTF& fleet, int number) {
    fleet.m_nNumber = number;
    fleet.BuildName();
}

void CTaskForceEditRules::SetSide(CTF& fleet, int side) {
    fleet.SetOwner(side);
    // The owner is set first so that the name is built for the new side.
    fleet.BuildName();
}

#include "assets/scenario/CorpsRows.h"

#include <iterator>
#include <limits>
#include <memory>
#include <string>

#include "assets/gen/CorpsSymbolPictures.h"
#include "model/CorpsArray.h"

namespace {

// The editor's fields hold no more bytes than these.
constexpr int kMaxShortNameBytes = 9;
constexpr int kMaxNameBytes = 30;
constexpr int kMaxInt = std::numeric_limits<int>::max();

} // namespace

CCorpsRows::CCorpsRows(const CTable& table) {
    table.RequireColumns(
        {"index",        "short_name",      "name",       "kind",       "tank_kind",     "anti_personnel",
         "anti_tank",    "extra_anti_tank", "security",   "anti_air",   "durability",    "iron",
         "mobilization", "nation",          "amphibious", "weight",     "air_transport", "category",
         "order",        "dev_points",      "dev_cost",   "completion", "status",        "secret"});
    const int count = table.GetRowCount();
    m_types.reserve(static_cast<size_t>(count));
    for (int row = 0; row < count; ++row) {
        table.CheckRowIndex(row, "index");
        CCorps type;
        // The history window finds a type's text as the section of its index in "takhis.txt".
        type.m_nHistory = row;
        // The symbol the generator draws from this row.
        type.m_nPicture = assetgen::CorpsPictureNumber(row);
        type.m_strShortName = table.GetText(row, "short_name", kMaxShortNameBytes);
        type.m_strName = table.GetText(row, "name", kMaxNameBytes);
        type.m_nKind = table.GetInt(row, "kind", 0, LastCode(kCorpsKindNames));
        type.m_nTankKind = table.GetInt(row, "tank_kind", 0, LastCode(kCorpsTankKindNames));
        type.m_nAntiPersonnelFire = table.GetInt(row, "anti_personnel", 0, kMaxInt);
        type.m_nAntiTankFire = table.GetInt(row, "anti_tank", 0, kMaxInt);
        type.m_nExtraAntiTankFire = table.GetInt(row, "extra_anti_tank", 0, kMaxInt);
        type.m_nSecurityFire = table.GetInt(row, "security", -1, kMaxInt);
        type.m_nAntiAirFire = table.GetInt(row, "anti_air", 0, kMaxInt);
        type.m_nDurability = table.GetInt(row, "durability", 0, kMaxInt);
        type.m_nIron = table.GetInt(row, "iron", 0, kMaxInt);
        type.m_nMobilization = table.GetInt(row, "mobilization", 0, kMaxInt);
        type.m_nNationality = table.GetInt(row, "nation", 0, LastCode(kCorpsNationNames));
        type.m_bAmphibious = table.GetInt(row, "amphibious", 0, 1);
        // A ship's load of a type is its cargo divided by the weight.
        type.m_nWeight = table.GetInt(row, "weight", 1, kMaxInt);
        type.m_nAirTransportWeight = table.GetInt(row, "air_transport", -1, kMaxInt);
        type.m_nDevelopmentCategory = table.GetInt(row, "category", 0, LastCode(kCorpsCategoryNames));
        type.m_nDevelopmentOrder = table.GetInt(row, "order", 0, kMaxInt);
        type.m_nDevelopmentPoints = table.GetInt(row, "dev_points", 0, kMaxInt);
        type.m_nDevelopmentCost = table.GetInt(row, "dev_cost", 0, kMaxInt);
        type.m_nCompletionTurn = table.GetTurn(row, "completion");
        type.m_nDevelopmentStatus = table.GetInt(row, "status", 0, LastCode(kCorpsStatusNames));
        type.m_bSecret = table.GetInt(row, "secret", 0, 1);
        m_types.push_back(type);
    }
}

void CCorpsRows::FillArray(CCorpsArray& array) const {
    array.DeleteOwnedElementsAndValues();
    for (const CCorps& type : m_types)
        array.Add(std::make_unique<CCorps>(type).release());
}

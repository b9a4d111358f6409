// The base table's reader: what it makes of a row (place, codes, economy, the anchorage it finds
// on the land mask) and what it refuses, with file, line and column.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "assets/map/Projection.h"
#include "assets/scenario/BaseRows.h"
#include "assets/scenario/Table.h"
#include "model/Base.h"
#include "model/BaseArray.h"
#include "tests/assets/AssetFiles.h"
#include "tests/support/Printers.h"

namespace {

// Tables are UTF-8 text, while every plain literal here becomes Shift-JIS.

const char* const kColumns[] = {
    "index",      "name",          "lon",           "lat",     "x",          "y",          "port",      "offshore_x",
    "offshore_y", "side",          "region",        "terrain", "settlement", "area",       "resource",  "mining",
    "factory",    "factory_scale", "oil",           "ore",     "bauxite",    "iron",       "aluminium", "fuel",
    "ammunition", "airfield",      "fortification", "order",   "army_plant", "navy_plant", "bombing",   "note"};

using Row = std::map<std::string, std::string>;

// The degrees of a map point, as a table writes them.
void SetPlace(Row& row, double x, double y) {
    const mapproj::GeoPoint geo = mapproj::MapToGeo({x, y});
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", geo.lon);
    row["lon"] = text;
    std::snprintf(text, sizeof text, "%.6f", geo.lat);
    row["lat"] = text;
}

// 185 plain rows: inland bases without a port in the middle of the open sea of the test mask
// (their cells become land), named B0 ... B184.
std::vector<Row> PlainRows() {
    std::vector<Row> rows;
    for (int i = 0; i < CBase::kMainBaseCount; ++i) {
        Row row;
        for (const char* column : kColumns)
            row[column] = "0";
        row["index"] = std::to_string(i);
        row["name"] = "B" + std::to_string(i);
        SetPlace(row, 300.5, 300.5);
        row["x"] = row["y"] = row["offshore_x"] = row["offshore_y"] = row["note"] = "";
        row["resource"] = row["factory"] = "-1";
        rows.push_back(row);
    }
    return rows;
}

std::string Text(const std::vector<Row>& rows) {
    std::string text;
    for (const char* column : kColumns)
        text += std::string(column) + (column == kColumns[std::size(kColumns) - 1] ? "\n" : "\t");
    for (const Row& row : rows) {
        for (const char* column : kColumns)
            text += row.at(column) + (column == kColumns[std::size(kColumns) - 1] ? "\n" : "\t");
    }
    return text;
}

// Open sea everywhere but a block of land over x 90-100, y 90-110, with a lake at (93, 100).
std::vector<std::uint8_t> TestMask() {
    std::vector<std::uint8_t> mask(static_cast<size_t>(mapproj::kMapWidth) * mapproj::kMapHeight, 0);
    for (int y = 90; y <= 110; ++y)
        for (int x = 90; x <= 100; ++x)
            mask[static_cast<size_t>(y) * mapproj::kMapWidth + x] = 1;
    mask[100 * mapproj::kMapWidth + 93] = 0;
    return mask;
}

// The message of the refusal, or "accepted".
std::string BasesRefusal(const std::vector<Row>& rows) {
    try {
        CBaseRows reader(CTable::Parse(Text(rows), "bases.tsv"), TestMask());
    } catch (const CTableError& e) { return e.what(); }
    return "accepted";
}

TEST(ScenarioBaseRowsTest, MakesTheBasesWithTheirPlacesCodesEconomyAndAnchorages) {
    std::vector<Row> rows = PlainRows();
    // A port on the block's east coast, its real place in the east of its cell a little south of
    // the middle: the anchorage is the open-sea cell whose centre lies nearest, due east.
    Row& port = rows[0];
    port["name"] = Utf8(u8"直江津");
    SetPlace(port, 100.9, 100.6);
    port["port"] = "2";
    port["side"] = "0";
    port["region"] = "0";
    port["terrain"] = "0";
    port["settlement"] = "2";
    port["area"] = "1";
    port["resource"] = "0";
    port["mining"] = "2200";
    port["factory"] = "2";
    port["factory_scale"] = "200";
    port["oil"] = "300000";
    port["fuel"] = "9999999";
    port["ammunition"] = "7";
    port["airfield"] = "600"; // the most a medium plain takes
    port["fortification"] = "999";
    port["order"] = "100";
    port["bombing"] = "4";
    // A named cell on the coast, a few cells from the place, and a named anchorage.
    Row& moved = rows[1];
    moved["name"] = Utf8(u8"ﾊﾟﾚﾝﾊﾞﾝ");
    SetPlace(moved, 96.5, 104.5);
    moved["x"] = "100";
    moved["y"] = "103";
    moved["port"] = "1";
    moved["offshore_x"] = "101";
    moved["offshore_y"] = "104";
    moved["side"] = "1";
    moved["region"] = "13";
    moved["terrain"] = "5";
    moved["area"] = "2";
    moved["airfield"] = "600"; // a large swamp: the middle column
    Row& plant = rows[2];
    plant["name"] = Utf8(u8"名古屋");
    plant["factory"] = "5";
    plant["factory_scale"] = "650";
    plant["navy_plant"] = "1";
    plant["iron"] = "8000";
    plant["aluminium"] = "12000";
    plant["side"] = "3";
    plant["region"] = "17";
    plant["terrain"] = "2";
    plant["settlement"] = "4";
    plant["area"] = "0";
    plant["airfield"] = "100"; // a small mountain base: the least
    rows[3]["factory"] = "5";
    rows[3]["factory_scale"] = "600";
    rows[3]["army_plant"] = "1";
    rows[4]["factory"] = "8";
    rows[4]["factory_scale"] = "800";

    const CBaseRows reader(CTable::Parse(Text(rows), "bases.tsv"), TestMask());
    ASSERT_EQ(reader.GetCount(), CBase::kMainBaseCount);
    CBaseArray bases;
    bases.m_bOwnsElements = 1;
    reader.Fill(bases);
    ASSERT_EQ(bases.GetSize(), CBase::kMainBaseCount);

    const CBase* a = bases.GetAtOrNull(0);
    EXPECT_EQ(a->GetName(), "直江津");
    EXPECT_EQ(a->GetPosition(), CPoint(100, 100));
    EXPECT_EQ(a->m_nPortSize, 2);
    EXPECT_EQ(a->GetOffshorePoint(), CPoint(101, 100));
    EXPECT_EQ(a->GetOwner(), kSideJapan);
    EXPECT_EQ(a->m_nNumber, 0);
    EXPECT_EQ(a->m_nRegion, 0);
    EXPECT_EQ(a->m_nSettlement, 2);
    EXPECT_EQ(a->m_nArea, 1);
    EXPECT_EQ(a->m_nResource, kMaterialCrudeOil);
    EXPECT_EQ(a->m_nMiningScale, 2200);
    EXPECT_EQ(a->m_nFactory, 2);
    EXPECT_EQ(a->m_nFactoryScale, 200);
    EXPECT_EQ(a->GetStock(kMaterialCrudeOil, CBase::kNotMoved), 300000);
    EXPECT_EQ(a->GetStock(kMaterialFuel, CBase::kNotMoved), 9999999);
    EXPECT_EQ(a->GetStock(kMaterialAmmunition, CBase::kNotMoved), 7);
    EXPECT_EQ(a->GetStock(kMaterialIron, CBase::kBoth), 0);
    EXPECT_EQ(a->GetStock(kMaterialFuel, CBase::kMoved), 0);
    EXPECT_EQ(a->m_nAirfield, 600);
    EXPECT_EQ(a->m_nFortification, 999);
    EXPECT_EQ(a->m_nPublicOrder, 100);
    EXPECT_EQ(a->m_nBombingLevel, 4);
    EXPECT_EQ(a->m_bNavyAirPlant, 0);

    const CBase* b = bases.GetAtOrNull(1);
    EXPECT_EQ(b->GetName(), "ﾊﾟﾚﾝﾊﾞﾝ");
    EXPECT_EQ(b->GetPosition(), CPoint(100, 103));
    EXPECT_EQ(b->GetOffshorePoint(), CPoint(101, 104));
    EXPECT_EQ(b->GetOwner(), kSideAllied);
    EXPECT_EQ(b->m_nRegion, 13);
    EXPECT_EQ(b->m_nTerrain, 5);

    const CBase* c = bases.GetAtOrNull(2);
    EXPECT_EQ(c->GetName(), "名古屋");
    EXPECT_EQ(c->m_bNavyAirPlant, 1);
    EXPECT_EQ(c->m_bArmyAirPlant, 0);
    EXPECT_EQ(c->m_nFactory, 5);
    EXPECT_EQ(c->GetOwner(), kSideDemilitarised);
    EXPECT_EQ(c->GetStock(kMaterialAluminium, CBase::kNotMoved), 12000);
    EXPECT_EQ(bases.GetAtOrNull(3)->m_bArmyAirPlant, 1);
    EXPECT_EQ(bases.GetAtOrNull(4)->m_nFactory, 8);

    // A base without a port has no anchorage; the plain rows stand where their place falls.
    const CBase* last = bases.GetAtOrNull(CBase::kMainBaseCount - 1);
    EXPECT_EQ(last->GetName(), "B184");
    EXPECT_EQ(last->m_nNumber, CBase::kMainBaseCount - 1);
    EXPECT_EQ(last->GetPosition(), CPoint(300, 300));
    EXPECT_EQ(last->GetOffshorePoint(), CPoint(0, 0));
    EXPECT_EQ(last->m_nResource, kMaterialNone);
    EXPECT_EQ(last->m_nFactory, -1);
    const std::vector<mapgen::MapCell> cells = reader.GetCells();
    ASSERT_EQ(cells.size(), static_cast<size_t>(CBase::kMainBaseCount));
    EXPECT_EQ(cells[1].x, 100);
    EXPECT_EQ(cells[1].y, 103);

    // Filling again replaces the bases rather than adding to them.
    reader.Fill(bases);
    EXPECT_EQ(bases.GetSize(), CBase::kMainBaseCount);
}

TEST(ScenarioBaseRowsTest, AnAnchorageBeyondABaseCellIsSeaWhenTheCellsOfOtherBasesCloseIt) {
    // The base cells are land for ships: a base next to the port takes the sea cell east of it,
    // and the anchorage moves to the next open one.
    std::vector<Row> rows = PlainRows();
    SetPlace(rows[0], 100.9, 100.6);
    rows[0]["port"] = "1";
    SetPlace(rows[1], 101.5, 100.5);
    const CBaseRows reader(CTable::Parse(Text(rows), "bases.tsv"), TestMask());
    CBaseArray bases;
    bases.m_bOwnsElements = 1;
    reader.Fill(bases);
    EXPECT_EQ(bases.GetAtOrNull(0)->GetOffshorePoint(), CPoint(101, 101));
}

TEST(ScenarioBaseRowsTest, RefusesWhatTheGameCannotUseAtItsFileLineAndColumn) {
    struct Case {
        const char* what;
        std::function<void(std::vector<Row>&)> edit;
        std::string message;
    };
    // The header is line 1, row r line r + 2.
    const Case cases[] = {
        {"a base short", [](std::vector<Row>& r) { r.pop_back(); },
         "bases.tsv: the main map holds exactly 185 bases, not 184"},
        {"an index out of order", [](std::vector<Row>& r) { r[4]["index"] = "5"; },
         "bases.tsv:6: column 'index': indices run 0, 1, 2, ... without gaps; this row is index 4"},
        {"no name", [](std::vector<Row>& r) { r[3]["name"] = ""; }, "bases.tsv:5: column 'name': a base needs a name"},
        {"a name twice", [](std::vector<Row>& r) { r[3]["name"] = "B1"; },
         "bases.tsv:5: column 'name': 'B1' names an earlier base too"},
        {"a name longer than the editor holds", [](std::vector<Row>& r) { r[3]["name"] = Utf8(u8"ﾌﾞﾗｺﾞｴｼﾁｪﾝｽｸｸ"); },
         "bases.tsv:5: column 'name': 13 bytes in Shift-JIS; the game holds 12"},
        {"a longitude that is no number", [](std::vector<Row>& r) { r[3]["lon"] = "135E"; },
         "bases.tsv:5: column 'lon': '135E' is no number of degrees"},
        {"a place off the map", [](std::vector<Row>& r) { r[3]["lon"] = "60"; },
         "bases.tsv:5: column 'lon': the place falls off the map, in cell -29,300"},
        {"a cell without its row", [](std::vector<Row>& r) { r[3]["x"] = "300"; },
         "bases.tsv:5: column 'y': a cell needs both x and y, or neither for the projection's"},
        {"a named cell far from the place",
         [](std::vector<Row>& r) {
             r[3]["x"] = "309";
             r[3]["y"] = "300";
         },
         "bases.tsv:5: column 'x': (309, 300) lies more than 8 cells from the place's cell (300, 300)"},
        {"a side outside its table", [](std::vector<Row>& r) { r[3]["side"] = "4"; },
         "bases.tsv:5: column 'side': 4 lies outside 0..3"},
        {"a region outside its table", [](std::vector<Row>& r) { r[3]["region"] = "18"; },
         "bases.tsv:5: column 'region': 18 lies outside 0..17"},
        {"a port size outside its table", [](std::vector<Row>& r) { r[3]["port"] = "4"; },
         "bases.tsv:5: column 'port': 4 lies outside 0..3"},
        {"a resource nobody mines", [](std::vector<Row>& r) { r[3]["resource"] = "3"; },
         "bases.tsv:5: column 'resource': 3 lies outside -1..2"},
        {"a mine without a resource", [](std::vector<Row>& r) { r[3]["mining"] = "100"; },
         "bases.tsv:5: column 'mining': a mine has a resource and a scale, a base without one neither"},
        {"a factory kind of the US west coast", [](std::vector<Row>& r) { r[3]["factory"] = "9"; },
         "bases.tsv:5: column 'factory': 9 lies outside -1..8"},
        {"a factory above its largest scale",
         [](std::vector<Row>& r) {
             r[3]["factory"] = "3";
             r[3]["factory_scale"] = "1000";
         },
         "bases.tsv:5: column 'factory_scale': 1000 lies outside 0..999"},
        {"a factory scale without a factory", [](std::vector<Row>& r) { r[3]["factory_scale"] = "100"; },
         "bases.tsv:5: column 'factory_scale': a factory has a kind and a scale, a base without one neither"},
        {"a second tank plant",
         [](std::vector<Row>& r) {
             for (int i : {2, 3}) {
                 r[static_cast<size_t>(i)]["factory"] = "8";
                 r[static_cast<size_t>(i)]["factory_scale"] = "10";
             }
         },
         "bases.tsv:5: column 'factory': a second tank plant: the tank screen works only at the first, row 2"},
        {"a stock above what a half holds", [](std::vector<Row>& r) { r[3]["fuel"] = "10000000"; },
         "bases.tsv:5: column 'fuel': 10000000 lies outside 0..9999999"},
        {"an airfield above what a small mountain base takes",
         [](std::vector<Row>& r) {
             r[3]["terrain"] = "2";
             r[3]["airfield"] = "101";
         },
         "bases.tsv:5: column 'airfield': 101 lies outside 0..100"},
        {"an airfield above what a large plain takes",
         [](std::vector<Row>& r) {
             r[3]["area"] = "2";
             r[3]["airfield"] = "901";
         },
         "bases.tsv:5: column 'airfield': 901 lies outside 0..900"},
        {"public order above 100", [](std::vector<Row>& r) { r[3]["order"] = "101"; },
         "bases.tsv:5: column 'order': 101 lies outside 0..100"},
        {"a plant flag on a base without an aircraft plant",
         [](std::vector<Row>& r) {
             r[3]["factory"] = "6";
             r[3]["factory_scale"] = "100";
             r[3]["army_plant"] = "1";
         },
         "bases.tsv:5: column 'army_plant': the aircraft production screen builds at this base's factory: make it an "
         "aircraft plant (5)"},
        {"a second navy plant",
         [](std::vector<Row>& r) {
             for (int i : {2, 3}) {
                 r[static_cast<size_t>(i)]["factory"] = "5";
                 r[static_cast<size_t>(i)]["factory_scale"] = "100";
                 r[static_cast<size_t>(i)]["navy_plant"] = "1";
             }
         },
         "bases.tsv:5: column 'navy_plant': a second plant of the service: the production screen uses only the first, "
         "row 2"},
        {"a port inland",
         [](std::vector<Row>& r) {
             SetPlace(r[3], 96.5, 95.5);
             r[3]["port"] = "1";
         },
         "bases.tsv:5: column 'port': no open sea lies next to the base's cell (96, 95): give the base a coast "
         "cell, or no port"},
        {"a port on a lake only",
         [](std::vector<Row>& r) {
             SetPlace(r[3], 94.5, 100.5);
             r[3]["port"] = "1";
         },
         "bases.tsv:5: column 'port': no open sea lies next to the base's cell (94, 100): give the base a coast "
         "cell, or no port"},
        {"an anchorage on a base without a port",
         [](std::vector<Row>& r) {
             r[3]["offshore_x"] = "301";
             r[3]["offshore_y"] = "300";
         },
         "bases.tsv:5: column 'offshore_x': a base without a port has no anchorage"},
        {"an anchorage two cells off",
         [](std::vector<Row>& r) {
             r[3]["port"] = "1";
             r[3]["offshore_x"] = "302";
             r[3]["offshore_y"] = "300";
         },
         "bases.tsv:5: column 'offshore_x': the anchorage (302, 300) is no cell next to the base's (300, 300)"},
        {"an anchorage two rows off",
         [](std::vector<Row>& r) {
             r[3]["port"] = "1";
             r[3]["offshore_x"] = "301";
             r[3]["offshore_y"] = "302";
         },
         "bases.tsv:5: column 'offshore_x': the anchorage (301, 302) is no cell next to the base's (300, 300)"},
        {"an anchorage on the base's own cell",
         [](std::vector<Row>& r) {
             r[3]["port"] = "1";
             r[3]["offshore_x"] = "300";
             r[3]["offshore_y"] = "300";
         },
         "bases.tsv:5: column 'offshore_x': the anchorage (300, 300) is no cell next to the base's (300, 300)"},
        {"an anchorage on land",
         [](std::vector<Row>& r) {
             SetPlace(r[3], 100.5, 100.5);
             r[3]["port"] = "1";
             r[3]["offshore_x"] = "99";
             r[3]["offshore_y"] = "100";
         },
         "bases.tsv:5: column 'offshore_x': the anchorage (99, 100) is no open sea"},
        {"an anchorage on a lake",
         [](std::vector<Row>& r) {
             SetPlace(r[3], 94.5, 100.5);
             r[3]["port"] = "1";
             r[3]["offshore_x"] = "93";
             r[3]["offshore_y"] = "100";
         },
         "bases.tsv:5: column 'offshore_x': the anchorage (93, 100) is no open sea"},
        {"an anchorage on another base's cell",
         [](std::vector<Row>& r) {
             r[3]["port"] = "1";
             r[3]["offshore_x"] = "301";
             r[3]["offshore_y"] = "300";
             SetPlace(r[4], 301.5, 300.5);
         },
         "bases.tsv:5: column 'offshore_x': the anchorage (301, 300) is no open sea"},
    };
    for (const Case& c : cases) {
        std::vector<Row> rows = PlainRows();
        c.edit(rows);
        EXPECT_EQ(BasesRefusal(rows), c.message) << c.what;
    }
    // The plain table itself passes, so each refusal above is its one edit's.
    EXPECT_EQ(BasesRefusal(PlainRows()), "accepted");
}

TEST(ScenarioBaseRowsTest, RefusesATableWithoutAColumnAndAMaskOfAnotherSize) {
    std::string text = Text(PlainRows());
    text.replace(text.find("\tbombing"), std::string("\tbombing").size(), "\tbomb");
    try {
        CBaseRows reader(CTable::Parse(text, "bases.tsv"), TestMask());
        ADD_FAILURE() << "a table without the column 'bombing' was read";
    } catch (const CTableError& e) { EXPECT_EQ(std::string(e.what()), "bases.tsv:1: no column 'bombing'"); }
    try {
        CBaseRows reader(CTable::Parse(Text(PlainRows()), "bases.tsv"), std::vector<std::uint8_t>(100, 0));
        ADD_FAILURE() << "a mask of 100 cells was taken for the map";
    } catch (const CTableError& e) {
        EXPECT_EQ(std::string(e.what()), "bases.tsv: the land mask is not the main map's 800 x 500 cells");
    }
}

} // namespace

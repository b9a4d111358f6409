/*
 * Turns a hand-written table of railway sections into the public section list at compile time,
 * working out each picture's place from the heights of the rows above it. GetRailSections and
 * FindRailSection both use that one constant list, so a found index is valid in the span.
 */
#include "industry/RailSections.h"

#include <array>
#include <cstring>

namespace {

// One section as typed in: two end names, then position and size on the map. The picture position
// is absent because BuildSections derives it.
struct Row {
    const char* a;
    const char* b;
    int x, y, w, h;
};

// Row order is fixed by two things: the index is the section number, and each height shifts the
// pictures of all later rows. Inserting, moving or resizing a row therefore needs a matching
// picture sheet.
constexpr Row kRows[] = {
    {"ﾈﾙﾁﾝｽｸ", "ﾊｲﾗﾙ", 246, 19, 19, 7},         {"ﾊｲﾗﾙ", "ﾁﾁﾊﾙ", 266, 26, 27, 16},
    {"ﾌﾞﾗｺﾞｴｼﾁｪﾝｽｸ", "孫呉", 315, 16, 8, 7},   {"孫呉", "ﾊﾙﾋﾟﾝ", 310, 23, 7, 33},
    {"ﾊﾊﾞﾛﾌｽｸ", "ﾁｬﾑｽ", 342, 27, 22, 15},       {"ﾁｬﾑｽ", "牡丹江", 332, 42, 10, 22},
    {"ｲﾏﾝ", "東安", 349, 52, 15, 5},             {"東安", "牡丹江", 333, 56, 15, 8},
    {"ｳｽﾘｰｽｸ", "牡丹江", 333, 64, 20, 7},        {"太原", "鄭州", 216, 124, 11, 26},
    {"済南", "鄭州", 226, 129, 24, 22},           {"鄭州", "漢口", 224, 151, 4, 31},
    {"漢口", "長沙", 221, 183, 8, 22},            {"長沙", "南昌", 224, 205, 18, 2},
    {"南京", "南昌", 243, 178, 17, 29},           {"楽昌", "広東", 218, 229, 5, 19},
    {"南寧", "ﾗﾝｿﾝ", 178, 242, 8, 9},            {"ｻｲﾖｸ", "ﾓｰﾙﾒﾝ", 112, 290, 12, 19},
    {"ﾓｰﾙﾒﾝ", "ﾌﾟﾛｰﾑ", 98, 274, 13, 15},         {"ﾌﾟﾛｰﾑ", "ｱｷｬﾌﾞ", 81, 261, 17, 12},
    {"ｱｷｬﾌﾞ", "ﾏﾝﾀﾞﾚｰ", 79, 250, 30, 14},        {"ﾏﾝﾀﾞﾚｰ", "ｲﾝﾊﾟｰﾙ", 88, 233, 21, 16},
    {"貴陽", "昆明", 147, 212, 29, 16},           {"昆明", "大理", 132, 223, 14, 5},
    {"大理", "ﾐｲﾄｷｰﾅ", 117, 224, 14, 3},         {"ﾐｲﾄｷｰﾅ", "ｺﾋﾏ", 93, 215, 23, 11},
    {"ﾊﾟﾄﾅ", "ﾀﾞｯｶ", 47, 222, 19, 19},           {"ﾊﾞﾘｸﾊﾟﾊﾟﾝ", "ﾊﾞﾝｼﾞｪﾙﾏｼﾝ", 231, 414, 15, 15},
    {"ｼﾞｬｶﾙﾀ", "ﾁﾗﾁｬｯﾌﾟ", 180, 448, 14, 7},     {"ﾁﾗﾁｬｯﾌﾟ", "ｽﾗﾊﾞﾔ", 195, 452, 21, 4},
    {"ｱﾊﾟﾘ", "ﾊﾞｷﾞｵ", 269, 274, 6, 9},           {"ﾊﾞｷﾞｵ", "ﾏﾆﾗ", 269, 284, 5, 14},
    {"ﾊﾞｷﾞｵ", "ﾊﾞﾀｰﾝ", 266, 284, 7, 10},         {"ﾏﾆﾗ", "ﾊﾞﾀｰﾝ", 266, 289, 8, 9},
    {"ｻﾙﾐ", "ﾎﾗﾝｼﾞｬ", 397, 415, 12, 6},         {"ﾎﾗﾝｼﾞｬ", "ｱｲﾀﾍﾟ", 410, 420, 18, 7},
    {"ｱｲﾀﾍﾟ", "ｳｴﾜｸ", 428, 426, 12, 6},          {"ｳｴﾜｸ", "ﾏﾀﾞﾝ", 440, 432, 8, 8},
    {"ﾏﾀﾞﾝ", "ﾗｴ", 446, 440, 9, 12},             {"ﾗｴ", "ﾌﾞﾅ", 455, 453, 10, 7},
    {"ﾌﾞﾅ", "ﾎﾟｰﾄﾓﾚｽﾋﾞｰ", 454, 460, 12, 8},     {"ﾗｴ", "ﾎﾟｰﾄﾓﾚｽﾋﾞｰ", 451, 453, 4, 14},
};
constexpr int kRowCount = static_cast<int>(std::size(kRows));

// The pictures stand one under another at x 0, with one empty row between.
constexpr std::array<CRailSection, kRowCount> BuildSections() {
    std::array<CRailSection, kRowCount> sections{};
    int y = 0;
    for (int i = 0; i < kRowCount; ++i) {
        const Row& row = kRows[i];
        // The first heights are 7, 16 and 7, so the pictures start at y 0, 8, 25 and 33.
        sections[i] = CRailSection{row.a, row.b, CPoint(row.x, row.y), CSize(row.w, row.h), CPoint(0, y)};
        y += row.h + 1;
    }
    return sections;
}

// Static storage keeps the returned span valid for the whole run.
constexpr std::array<CRailSection, kRowCount> kSections = BuildSections();

// A null name matches nothing, not even another null.
bool Same(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }

} // namespace

std::span<const CRailSection> GetRailSections() { return kSections; }

int FindRailSection(const char* name1, const char* name2) {
    for (int i = 0; i < kRowCount; ++i) {
        const CRailSection& s = kSections[i];
        // Both ends must match, since a name such as 鄭州 stands in several rows; 鄭州 with 太原 finds
        // row 9 in either order.
        if ((Same(s.m_pszBase1, name1) && Same(s.m_pszBase2, name2)) ||
            (Same(s.m_pszBase1, name2) && Same(s.m_pszBase2, name1)))
            return i;
    }
    return -1;
}

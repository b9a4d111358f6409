// The main map's projection: both directions agree, the knots are where the tables put them, and
// the places the rules pin down land in their cells and weather zones.
#include <gtest/gtest.h>

#include <cmath>

#include "assets/map/Projection.h"

namespace {

using mapproj::GeoPoint;
using mapproj::GeoToMap;
using mapproj::MapPoint;
using mapproj::MapToGeo;

// The weather zone of a cell: 8 columns of 100 cells, 8 rows of 62.5.
int ZoneOf(MapPoint p) {
    const int x = static_cast<int>(std::floor(p.x));
    const int y = static_cast<int>(std::floor(p.y));
    return x / 100 + 8 * static_cast<int>(y * 0.016);
}

TEST(MapProjectionTest, MapToGeoUndoesGeoToMapInsideAndPastTheEdges) {
    for (double x = -20; x <= 820; x += 7.3) {
        for (double y = -20; y <= 520; y += 6.1) {
            const MapPoint back = GeoToMap(MapToGeo({x, y}));
            ASSERT_NEAR(back.x, x, 1e-9) << x << "," << y;
            ASSERT_NEAR(back.y, y, 1e-9) << x << "," << y;
        }
    }
}

TEST(MapProjectionTest, KnotsFallOnTheirCells) {
    for (size_t k = 0; k < mapproj::kLonKnots; ++k)
        EXPECT_NEAR(GeoToMap({mapproj::kKnotLon[k], 0}).x, mapproj::kKnotX[k], 1e-9) << k;
    for (size_t k = 0; k < mapproj::kLatKnots; ++k)
        EXPECT_NEAR(GeoToMap({100, mapproj::kKnotLat[k]}).y, mapproj::kKnotY[k], 1e-9) << k;
    // West of Greenwich counts from the other side of the date line.
    EXPECT_NEAR(GeoToMap({-157.97, 21.35}).x, GeoToMap({202.03, 21.35}).x, 1e-9);
}

TEST(MapProjectionTest, BaseCellsOfTheFixedTableLieOnTheirPlaces) {
    struct Case {
        int x, y;
        double lon, lat;
        const char* place;
    } cases[] = {
        {522, 12, 158.64, 52.90, "Petropavlovsk"},
        {436, 80, 144.28, 42.60, "off Kushiro"},
        {420, 71, 141.99, 43.67, "inland Hokkaido"},
        {394, 127, 138.27, 37.32, "off the Niigata coast"},
    };
    for (const Case& c : cases) {
        const GeoPoint centre = mapproj::CellCentre(c.x, c.y);
        EXPECT_NEAR(centre.lon, c.lon, 0.01) << c.place;
        EXPECT_NEAR(centre.lat, c.lat, 0.01) << c.place;
    }
}

TEST(MapProjectionTest, ScriptedWeatherPlacesFallInTheirZones) {
    struct Case {
        GeoPoint place;
        int zone;
        const char* name;
    } cases[] = {
        {{-157.97, 21.35}, 31, "Pearl Harbor"}, {{160.0, -9.45}, 61, "Guadalcanal"}, {{145.75, 15.18}, 36, "Saipan"},
        {{130.55, 31.6}, 19, "Kagoshima"},      {{136.09, -1.18}, 51, "Biak"},       {{134.48, 7.34}, 43, "Palau"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZoneOf(GeoToMap(c.place)), c.zone) << c.name;
}

// Every named base, from Addu to Samoa, must be on the map inside the margin the base table keeps.
TEST(MapProjectionTest, TheTheatresOuterPlacesAreOnTheMap) {
    struct Case {
        GeoPoint place;
        const char* name;
    } cases[] = {
        {{73.15, -0.63}, "Addu"},           {{77.21, 28.61}, "Delhi"},          {{79.86, 6.93}, "Colombo"},
        {{80.27, 13.08}, "Madras"},         {{104.30, 52.29}, "Irkutsk"},       {{107.58, 51.83}, "Ulan-Ude"},
        {{113.50, 52.03}, "Chita"},         {{158.65, 53.02}, "Petropavlovsk"}, {{-166.54, 53.89}, "Dutch Harbor"},
        {{173.18, 52.93}, "Attu"},          {{177.50, 51.98}, "Kiska"},         {{-176.65, 51.88}, "Adak"},
        {{-157.97, 21.35}, "Pearl Harbor"}, {{-177.37, 28.21}, "Midway"},       {{-170.70, -14.28}, "Pago Pago"},
        {{178.44, -18.14}, "Suva"},         {{166.45, -22.27}, "Noumea"},       {{160.0, -9.45}, "Guadalcanal"},
        {{147.18, -9.44}, "Port Moresby"},
    };
    for (const Case& c : cases) {
        const MapPoint p = GeoToMap(c.place);
        EXPECT_GE(p.x, 4) << c.name;
        EXPECT_LT(p.x, 784) << c.name;
        EXPECT_GE(p.y, 7) << c.name;
        EXPECT_LT(p.y, 497) << c.name;
    }
}

} // namespace

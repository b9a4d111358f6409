#pragma once
// Where the main map's cells lie on the Earth. The grid is a conformal Mercator at about 16 km a
// cell over the heart of the theatre (88°E-148°E), with the margins squeezed so that India, Hawaii,
// Kamchatka, the Aleutians, Fiji and New Caledonia still fit on 800 x 500 cells: x runs piecewise
// linearly in longitude, y piecewise linearly in the Mercator ordinate, through the knots below.
// Past the end knots both go on linearly. Map coordinates are in cells: cell (i, j) covers
// [i, i+1) x [j, j+1), x eastwards, y southwards. Longitudes west of Greenwich are taken +360.
#include <array>
#include <cmath>
#include <cstddef>

namespace mapproj {

constexpr int kMapWidth = 800;
constexpr int kMapHeight = 500;

constexpr double kKnotLon[] = {70.29, 76, 82, 88, 118, 148, 160, 180, 200, 206.1};
constexpr double kKnotX[] = {0, 15.91, 32.29, 50.88, 253.07, 462.43, 530.17, 646.25, 764.03, 800};
constexpr double kKnotLat[] = {56.65, 54, 52, 50, 48, 40, 32, 24, 20, 12, 4, 0, -4, -8, -12, -16, -20, -24, -24.88};
constexpr double kKnotY[] = {0,      8.95,   15.34,  22.09,  33.25,  101.8,  175.87, 234.73, 256.2, 320.61,
                             381.44, 406.66, 432.76, 458.03, 472.96, 482.84, 490.8,  498.32, 500};
static_assert(std::size(kKnotLon) == std::size(kKnotX));
static_assert(std::size(kKnotLat) == std::size(kKnotY));

struct GeoPoint {
    double lon; // degrees east, 70-206
    double lat; // degrees north
};

struct MapPoint {
    double x; // cells
    double y;
};

// The Mercator ordinate in degrees: ln tan(45° + lat/2), scaled so that it equals the latitude
// near the equator.
inline double MercatorOrdinate(double latDegrees) {
    constexpr double kDeg = 3.14159265358979323846 / 180.0;
    return std::log(std::tan(45.0 * kDeg + latDegrees * kDeg / 2.0)) / kDeg;
}

inline double LatitudeOfOrdinate(double ordinate) {
    constexpr double kDeg = 3.14159265358979323846 / 180.0;
    return 2.0 * std::atan(std::exp(ordinate * kDeg)) / kDeg - 90.0;
}

// Piecewise linear through (from[k], to[k]), from ascending or descending; the end pieces extend
// past the ends.
inline double Interpolate(double v, const double* from, const double* to, std::size_t n) {
    const bool ascending = from[0] < from[n - 1];
    std::size_t k = 0;
    while (k + 2 < n && (ascending ? v > from[k + 1] : v < from[k + 1]))
        ++k;
    return to[k] + (v - from[k]) * (to[k + 1] - to[k]) / (from[k + 1] - from[k]);
}

constexpr std::size_t kLonKnots = std::size(kKnotLon);
constexpr std::size_t kLatKnots = std::size(kKnotLat);

// The latitude knots' Mercator ordinates, so that y is linear between them.
inline const std::array<double, kLatKnots>& KnotOrdinates() {
    static const std::array<double, kLatKnots> table = [] {
        std::array<double, kLatKnots> t{};
        for (std::size_t k = 0; k < kLatKnots; ++k)
            t[k] = MercatorOrdinate(kKnotLat[k]);
        return t;
    }();
    return table;
}

// Longitudes west of Greenwich may come as negative values.
inline MapPoint GeoToMap(GeoPoint geo) {
    const double lon = geo.lon < 0 ? geo.lon + 360.0 : geo.lon;
    return {Interpolate(lon, kKnotLon, kKnotX, kLonKnots),
            Interpolate(MercatorOrdinate(geo.lat), KnotOrdinates().data(), kKnotY, kLatKnots)};
}

inline GeoPoint MapToGeo(MapPoint map) {
    return {Interpolate(map.x, kKnotX, kKnotLon, kLonKnots),
            LatitudeOfOrdinate(Interpolate(map.y, kKnotY, KnotOrdinates().data(), kLatKnots))};
}

// The centre of a cell.
inline GeoPoint CellCentre(int x, int y) { return MapToGeo({x + 0.5, y + 0.5}); }

// The land raster samples every cell 4 x 4 times, at the centres of its sixteenths; sample (sx, sy)
// is also pixel (sx, sy) of the enlarged map's ground.
constexpr int kSamplesPerCell = 4;
constexpr int kRasterWidth = kMapWidth * kSamplesPerCell;
constexpr int kRasterHeight = kMapHeight * kSamplesPerCell;

inline GeoPoint SampleCentre(int sx, int sy) {
    return MapToGeo({(sx + 0.5) / kSamplesPerCell, (sy + 0.5) / kSamplesPerCell});
}

} // namespace mapproj

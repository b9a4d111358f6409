#pragma once
// The US-mainland map's projection: longitude and latitude scaled linearly (about 40°N true to
// shape), the Pacific coast from Vancouver Island to Baja California on the left, the Atlantic coast
// at the right edge. convert-usa.mjs reads these numbers, so they live in one place.
namespace usaproj {

inline constexpr double kLonWest[] = {-131.0};
inline constexpr double kPixelsPerLon[] = {11.3};
inline constexpr double kLatNorth[] = {52.4};
inline constexpr double kPixelsPerLat[] = {14.8};
inline constexpr int kWidth = 800;
inline constexpr int kHeight = 519;

// The picture pixel of a place (longitudes west of Greenwich negative).
struct Pixel {
    double x, y;
};
constexpr Pixel ToPixel(double lon, double lat) {
    return {(lon - kLonWest[0]) * kPixelsPerLon[0], (kLatNorth[0] - lat) * kPixelsPerLat[0]};
}

} // namespace usaproj

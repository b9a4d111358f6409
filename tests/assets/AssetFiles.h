#pragma once
// Where the build put the generated files, and reading them back.
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// ctest names both folders in the environment; by hand the tests run in the build folder, which
// sits in the source tree. Paths come at run time, so no absolute path is compiled in and a build
// in another clone hits the compiler cache.
inline std::string AssetGameDir() {
    const char* folder = std::getenv("TAMREL_ASSET_GAME_DIR");
    return folder && *folder ? folder : "game";
}

inline std::string ScenarioTableDir() {
    const char* folder = std::getenv("TAMREL_SCENARIO_TABLE_DIR");
    return folder && *folder ? folder : "../assets/scenario";
}

// Test texts in UTF-8, as the tables are written; plain literals are compiled to Shift-JIS.
inline std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

inline std::string GameFilePath(const std::string& name) { return AssetGameDir() + "/" + name; }

// Empty when the file is missing.
inline std::vector<unsigned char> ReadGameFile(const std::string& name) {
    std::ifstream in(GameFilePath(name), std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

#pragma once
// Where the build put the generated files, and reading them back.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#ifndef TAMREL_ASSET_GAME_DIR
#define TAMREL_ASSET_GAME_DIR "game" // ctest runs in the build folder
#endif

// Test texts in UTF-8, as the tables are written; plain literals are compiled to Shift-JIS.
inline std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

inline std::string GameFilePath(const std::string& name) { return std::string(TAMREL_ASSET_GAME_DIR) + "/" + name; }

// Empty when the file is missing.
inline std::vector<unsigned char> ReadGameFile(const std::string& name) {
    std::ifstream in(GameFilePath(name), std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

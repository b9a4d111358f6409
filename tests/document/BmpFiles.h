#pragma once
// Picture files written by the tests into a program folder.
#include <cstdint>
#include <functional>
#include <string>

#include <filesystem>

#include <gtest/gtest.h>

#include "model/AppHelpers.h"
#include "platform/Dib.h"
#include "tests/support/TempFolder.h"

// The program folder is a fresh folder per test, where the test writes the files it needs.
class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = std::filesystem::current_path();
        std::filesystem::current_path(m_folder.Path());
        StoreAppFolder();
    }
    void TearDown() override {
        std::filesystem::current_path(m_saved);
        StoreAppFolder();
    }
    void Write(const char* name, const std::string& bytes) { m_folder.WriteFile(name, bytes); }

    TempFolder m_folder;
    std::filesystem::path m_saved;
};

// A 24-bit bottom-up .bmp file; colorAt(x, y) in image coordinates (y down).
inline std::string MakeBmp(int width, int height, const std::function<int(int, int)>& colorAt) {
    const int stride = (width * 3 + 3) & ~3;
    const uint32_t imageSize = static_cast<uint32_t>(stride * height);
    BITMAPFILEHEADER file{};
    file.bfType = kBitmapFileType;
    file.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    file.bfSize = file.bfOffBits + imageSize;
    BITMAPINFOHEADER info{};
    info.biSize = sizeof(BITMAPINFOHEADER);
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biSizeImage = imageSize;
    std::string bytes(reinterpret_cast<const char*>(&file), sizeof file);
    bytes.append(reinterpret_cast<const char*>(&info), sizeof info);
    for (int row = height - 1; row >= 0; --row) {
        std::string line(static_cast<size_t>(stride), '\0');
        for (int x = 0; x < width; ++x) {
            const int color = colorAt(x, row);
            line[static_cast<size_t>(3 * x)] = static_cast<char>(color & 0xFF);
            line[static_cast<size_t>(3 * x + 1)] = static_cast<char>((color >> 8) & 0xFF);
            line[static_cast<size_t>(3 * x + 2)] = static_cast<char>((color >> 16) & 0xFF);
        }
        bytes += line;
    }
    return bytes;
}

#pragma once
// A fresh program folder for each test, where the test writes the files it needs.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "model/AppHelpers.h"
#include "tests/support/TempFolder.h"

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

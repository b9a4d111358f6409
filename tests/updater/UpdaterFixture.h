#pragma once
// A newer game beside the updater and an older one installed elsewhere, in temporary folders: the
// source folder holds the new program and every data file of the update, the install folder the
// old program, data files in whatever case the build wrote them, saved games and the INI file.
#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "tests/support/TempFolder.h"
#include "tests/support/VersionedProgram.h"
#include "updater/UpdateFileNames.h"

class UpdaterFixture {
public:
    UpdaterFixture() {
        SetPrograms({1, 0, 0, 19}, {1, 0, 1, 0});
        for (const char* name : g_updateFileNames) {
            source.WriteFile(name, std::string("new ") + name);
            install.WriteFile(Lowered(name), std::string("old ") + name);
        }
        install.WriteFile("kvr1.sav", "a saved game");
        install.WriteFile("TAMREL.INI", "[OPTION]\r\nMIDI=1\r\n");
    }

    void SetPrograms(const VersionParts& installed, const VersionParts& fresh, const VersionParts& installedFile = {},
                     const VersionParts& freshFile = {}) {
        install.WriteFile(kProgramFileName, MakeVersionedProgram(installed, installedFile, "old program"));
        source.WriteFile(kProgramFileName, MakeVersionedProgram(fresh, freshFile, "new program"));
        ::chmod((install / kProgramFileName).c_str(), 0755);
        ::chmod((source / kProgramFileName).c_str(), 0755);
    }

    // Every entry of a folder: a file's bytes, a link's target, or "<folder>".
    static std::map<std::string, std::string> Snapshot(const std::string& path) {
        std::map<std::string, std::string> entries;
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            const std::string name = entry.path().filename();
            if (entry.is_symlink()) {
                entries[name] = "-> " + std::filesystem::read_symlink(entry.path()).string();
            } else if (entry.is_directory()) {
                entries[name] = "<folder>";
            } else {
                std::ifstream in(entry.path(), std::ios::binary);
                entries[name] = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
        }
        return entries;
    }

    // The install after a whole update: the new program and data, the rest as it was.
    std::map<std::string, std::string> Updated() const {
        std::map<std::string, std::string> expected = Snapshot(install.Path());
        expected[kProgramFileName] = source.ReadFile(kProgramFileName);
        for (const char* name : g_updateFileNames)
            expected[Lowered(name)] = std::string("new ") + name;
        return expected;
    }

    // The build writes some names in lower case; the update must find them as they are.
    static std::string Lowered(const char* name) {
        std::string text(name);
        if (text.rfind("kvrsnr", 0) == 0 || text.rfind("ORG", 0) == 0)
            for (char& c : text)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }

    TempFolder source;
    TempFolder install;
};

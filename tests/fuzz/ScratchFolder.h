#pragma once
// One folder for a whole fuzz run, for the readers that take a path rather than bytes. It lies in
// memory when the system offers a memory file system: the profile writer syncs every file it
// writes, which on a disk would take longer than all the rest of the 20,000 runs.
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

class ScratchFolder {
public:
    ScratchFolder() {
        const char* tmp = std::getenv("TMPDIR");
        for (std::string base :
             {std::string("/dev/shm"), std::string(tmp && *tmp ? tmp : "/tmp"), std::string("/tmp")}) {
            std::string pattern = base + "/tamrel-fuzz-XXXXXX";
            if (::mkdtemp(pattern.data())) {
                m_path = pattern;
                return;
            }
        }
        std::perror("fuzz: no scratch folder");
        std::abort();
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string operator/(std::string_view name) const { return m_path + "/" + std::string(name); }

    // A new file each time: rewriting a truncated one makes some file systems flush it on close.
    void WriteFile(const std::string& path, std::string_view bytes) const {
        ::unlink(path.c_str());
        std::FILE* file = std::fopen(path.c_str(), "wb");
        // An empty input may come without a buffer, which fwrite must not be given.
        const bool written =
            file && (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size());
        if (!file || std::fclose(file) != 0 || !written) {
            std::perror("fuzz: cannot write the input file");
            std::abort();
        }
    }

private:
    std::string m_path;
};

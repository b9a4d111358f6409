#pragma once
// What tells one version of a file from the next: its size and modification time. A reader that keeps
// what it made of a file makes it again when the stamp has moved.
#include <cstdint>

struct FileStamp {
    int64_t size = 0;
    int64_t modifiedNs = 0; // nanoseconds since the epoch

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

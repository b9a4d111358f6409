#pragma once
// What tells one version of a file from the next: its size, modification time and node, and for a file
// of a watched folder how often the system reported a change to its name (a file replaced or written
// within one tick of the clock keeps its time). A reader that keeps what it made of a file makes it
// again when the stamp has moved.
#include <cstdint>

struct FileStamp {
    int64_t size = 0;
    int64_t modifiedNs = 0; // nanoseconds since the epoch
    uint64_t node = 0;
    uint64_t reports = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// How often the program asks the C library to open a picture file (a name ending in ".bmp") and to
// look a name up (stat, lstat, fstatat, access), for the benchmarks that play turns. This
// executable defines those functions itself: each call is counted and handed on to the C library's
// own. Calls the C library makes inside itself are not seen.
#pragma once

namespace bench {

struct FileCalls {
    long pictureOpens = 0;
    long nameLookups = 0;
};

// The calls counted since the program started.
FileCalls CountedFileCalls();

} // namespace bench

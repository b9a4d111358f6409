// Proves that libFuzzer sees the coverage of this build: the input "TAMREL!" ends the process, and
// without the comparison hints (-use_cmp=0) only a fuzzer told that each matched byte reached a
// new block finds it within the runs it is given; a blind one needs billions of tries.
// Built only with TAMREL_FUZZ; scripts/fuzz fails when this run ends without the crash.
#include <cstddef>
#include <cstdint>

namespace {

// A store in each block keeps the compiler from joining the byte comparisons into one.
volatile int g_matched = 0;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size < 7) return 0;
    if (data[0] == 'T') {
        g_matched = 1;
        if (data[1] == 'A') {
            g_matched = 2;
            if (data[2] == 'M') {
                g_matched = 3;
                if (data[3] == 'R') {
                    g_matched = 4;
                    if (data[4] == 'E') {
                        g_matched = 5;
                        if (data[5] == 'L') {
                            g_matched = 6;
                            if (data[6] == '!') __builtin_trap();
                        }
                    }
                }
            }
        }
    }
    return 0;
}

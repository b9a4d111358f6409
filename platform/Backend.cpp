#include "platform/Backend.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/HeadlessBackend.h"
#include "platform/SdlBackend.h"

std::unique_ptr<IBackend> CreateBackend(bool headless) {
    const char* video = std::getenv("TAMREL_VIDEO");
    if (headless || (video && std::string_view(video) == "headless")) return std::make_unique<CHeadlessBackend>();

    // No quiet fall-back to headless: a game that runs without showing anything would look hung.
    std::string error;
    std::unique_ptr<CSdlBackend> sdl = CSdlBackend::Create(error);
    if (!sdl) {
        std::fprintf(stderr, "tamrel: cannot open the display: %s\n", error.c_str());
        return nullptr;
    }
    return sdl;
}

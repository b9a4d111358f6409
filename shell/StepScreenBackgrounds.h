#pragma once
// The step screens' background pictures as the screen shows them, converted once and kept for the
// next screen that opens on the same picture (every screen opens anew each turn). Each is kept with
// the reading of its file it was made from (the shared blocks of model/PictureFileCache.h, read again
// when a file changes), so a file replaced under a running game is converted again. What is handed
// out is only read: a screen that draws into its background holds its own blocks and converts them
// for itself. The few most recently used are kept. For the windows' thread.
#include <list>
#include <memory>

#include "platform/Surface.h"

class CPicture24;
struct PictureBlocks;

class CStepScreenBackgrounds {
public:
    using Surface = std::shared_ptr<const CSurface>;
    static constexpr size_t kKept = 6;

    // The one set of the program.
    static CStepScreenBackgrounds& Instance();

    // The picture converted whole: the kept one while the picture shares the reading it was made
    // from, else converted now (and kept when the picture shares a reading of its file). Null when
    // nothing is loaded.
    Surface Converted(const CPicture24& picture);
    // How many pictures were converted.
    long Conversions() const { return m_conversions; }

private:
    struct Kept {
        std::weak_ptr<const PictureBlocks> blocks;
        Surface surface;
    };

    std::list<Kept> m_kept; // the most recently used first
    long m_conversions = 0;
};

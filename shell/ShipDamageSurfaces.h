#pragma once
// The hit window's pictures as the screen shows them, converted once and kept for the next window
// (one is made for every hit): the window's picture, the ship area (the sea and the class's picture
// over the window's picture) and the sprite strips. Each is kept with the readings of the files it
// was made from (the shared blocks of model/PictureFileCache.h, which are read again when a file
// changes), so a file replaced under a running game is converted again. What is handed out is only
// read: every window draws onto its own surface, never into a kept picture. The few most recently
// used are kept. For the windows' thread.
#include <list>
#include <memory>

#include "platform/Surface.h"

class CPicture24;
struct PictureBlocks;

class CShipDamageSurfaces {
public:
    using Surface = std::shared_ptr<const CSurface>;
    static constexpr size_t kKeptShipAreas = 8;
    static constexpr size_t kKeptSheets = 8;

    // The one set of the program.
    static CShipDamageSurfaces& Instance();

    // The window's picture converted whole; null when nothing is loaded.
    Surface Frame(const CPicture24& frame);
    // The ship area (ShipDamageLayout::kShipArea) as composed on the window's picture: the sea over
    // it, the class's picture over that with its key colour left out. The sea and the class picture
    // may be unloaded; null when the window's picture is not loaded.
    Surface ShipArea(const CPicture24& frame, const CPicture24& sea, const CPicture24& classPicture);
    // The named sprite strip of the program folder converted; null when it cannot be read.
    Surface Sheet(const char* name);
    // How many pictures were converted.
    long Conversions() const { return m_conversions; }

private:
    // Which reading of a file a kept picture was made from; held is false for a picture not loaded.
    struct Reading {
        bool held = false;
        std::weak_ptr<const PictureBlocks> blocks;
    };
    struct KeptShipArea {
        Reading frame;
        Reading sea;
        Reading classPicture;
        Surface surface;
    };
    struct KeptSheet {
        Reading picture;
        Surface surface;
    };
    static Reading ReadingOf(const CPicture24& picture);
    static bool SameReading(const Reading& kept, const CPicture24& picture);
    // False for a picture that holds its own blocks: its reading cannot be told from another.
    static bool Keepable(const CPicture24& picture);
    Surface Convert(const CPicture24& picture);

    Reading m_frameReading;
    Surface m_frame;
    std::list<KeptShipArea> m_shipAreas; // the most recently used first
    std::list<KeptSheet> m_sheets;       // the most recently used first
    long m_conversions = 0;
};

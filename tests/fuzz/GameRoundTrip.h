#pragma once
// Finding the game record in a fuzz input, and what every fuzz target that loads a game demands
// of it: whatever the reader lets in, the writer
// has to be able to put back in a record that loads again.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "document/GameFile.h"
#include "document/TamrelDoc.h"
#include "model/ShipNameArray.h"
#include "platform/Archive.h"
#include "platform/File.h"

// Where the game record starts behind a save's or a scenario file's magic; 0 for neither.
inline size_t GameRecordStart(const std::uint8_t* data, size_t size) {
    for (const char* magic : {kSaveFileMagic, kScenarioFileMagic}) {
        const size_t length = std::strlen(magic);
        if (size > length && std::memcmp(data, magic, length) == 0) return length + 1;
    }
    return 0;
}

inline void RequireGameSavesAndLoadsAgain(CTamrelDoc& doc, CShipNameArray& pool) {
    CMemFile saved;
    {
        CArchive out(&saved, CArchive::store);
        WriteGameArchive(doc, pool, out);
        out.Close();
    }
    saved.SeekToBegin();
    CTamrelDoc again;
    CShipNameArray againPool;
    againPool.m_bOwnsElements = 1;
    CArchive in(&saved, CArchive::load);
    if (!ReadGameArchive(again, againPool, in)) __builtin_trap();
}

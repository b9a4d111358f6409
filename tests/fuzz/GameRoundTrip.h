#pragma once
// What every fuzz target that loads a game demands of it: whatever the reader lets in, the writer
// has to be able to put back in a record that loads again.
#include "document/GameFile.h"
#include "document/TamrelDoc.h"
#include "model/ShipNameArray.h"
#include "platform/Archive.h"
#include "platform/File.h"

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

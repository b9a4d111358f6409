#include "document/MasterDataFiles.h"

#include <array>
#include <memory>
#include <vector>

#include "document/FileMagic.h"
#include "document/GameFile.h"
#include "document/TamrelDoc.h"
#include "model/ShipNameArray.h"
#include "platform/Archive.h"
#include "platform/Exceptions.h"
#include "platform/File.h"
#include "platform/FileSystem.h"
#include "platform/ScratchWrite.h"

namespace {

constexpr int kArchiveBufferSize = 4096;

using Bytes = std::vector<unsigned char>;

// The rest of the archive; false as soon as it is longer than any game file.
bool ReadRemainingBytes(CArchive& ar, Bytes& bytes) {
    unsigned char chunk[kArchiveBufferSize];
    for (;;) {
        const unsigned int got = ar.Read(chunk, sizeof chunk);
        bytes.insert(bytes.end(), chunk, chunk + got);
        if (bytes.size() > kMaxGameFileSize) return false;
        if (got < sizeof chunk) return true;
    }
}

// Runs the pass over the bytes; false when it throws or leaves bytes behind.
template <class Pass> bool RunPass(CTamrelDoc* doc, const Bytes& bytes, Pass pass) {
    CMemFile file(bytes.data(), bytes.size());
    CArchive ar(&file, CArchive::load, kArchiveBufferSize);
    ar.m_pDocument = doc;
    try {
        pass(ar);
        unsigned char extra = 0;
        if (ar.Read(&extra, 1) != 0) return false;
    } catch (const CException&) { return false; }
    return true;
}

// --- the type passes: run over copies of the types, then copied back and the surplus handed over

template <class Array> void CopyElements(const Array& from, Array& to) {
    using Element = typename Array::ElementType;
    for (int i = 0; i < from.GetSize(); ++i) {
        const Element* element = from.GetAtOrNull(i);
        to.Add(element ? std::make_unique<Element>(*element).release() : nullptr);
    }
}

template <class Array> void TakeResult(Array& game, Array& scratch) {
    const int existing = game.GetSize();
    for (int i = 0; i < scratch.GetSize(); ++i) {
        auto* element = scratch.GetAtOrNull(i);
        if (i < existing) {
            if (auto* target = game.GetAtOrNull(i); target && element) *target = *element;
        } else {
            game.Add(element);
            scratch.SetAt(i, nullptr);
        }
    }
}

template <class Array, class Pass> bool ReadTypePass(CTamrelDoc& doc, Array& game, const Bytes& bytes, Pass pass) {
    Array scratch;
    scratch.m_bOwnsElements = 1;
    CopyElements(game, scratch);
    if (!RunPass(&doc, bytes, [&](CArchive& ar) { pass(scratch, ar); })) return false;
    TakeResult(game, scratch);
    return true;
}

// --- the base passes fill existing bases only: tried on as many blank bases first

bool TryBasePasses(CTamrelDoc& doc, const Bytes& bytes, const std::vector<CBaseArray*>& arrays) {
    std::vector<std::unique_ptr<CBaseArray>> blanks;
    for (const CBaseArray* array : arrays) {
        auto blank = std::make_unique<CBaseArray>();
        blank->m_bOwnsElements = 1;
        for (int i = 0; i < array->GetSize(); ++i)
            blank->Add(std::make_unique<CBase>().release());
        blanks.push_back(std::move(blank));
    }
    return RunPass(&doc, bytes, [&](CArchive& ar) {
        for (auto& blank : blanks)
            blank->SerializePartial(ar);
    });
}

bool ReadBasePasses(CTamrelDoc& doc, const Bytes& bytes, const std::vector<CBaseArray*>& arrays) {
    if (!TryBasePasses(doc, bytes, arrays)) return false;
    // The same bytes over the same number of bases: what read into the blanks reads here too.
    return RunPass(&doc, bytes, [&](CArchive& ar) {
        for (CBaseArray* array : arrays)
            array->SerializePartial(ar);
    });
}

// --- the replaced records: read whole into scratch arrays, then handed over

template <class Array> void Replace(Array& game, Array& scratch) {
    game.DeleteOwnedElements();
    for (int i = 0; i < scratch.GetSize(); ++i)
        game.Add(scratch.GetAtOrNull(i));
    scratch.RemoveAll();
}

// US ships, British ships, British submarines: the order of the file.
std::array<CUsaShipProductArray*, 3> Schedules(CTamrelDoc& doc) {
    return {&doc.m_UsShipSchedule, &doc.m_UkShipSchedule, &doc.m_UkSubmarineSchedule};
}

bool ReadSchedules(CTamrelDoc& doc, const Bytes& bytes) {
    CUsaShipProductArray scratch[3];
    for (CUsaShipProductArray& schedule : scratch)
        schedule.m_bOwnsElements = 1;
    if (!RunPass(&doc, bytes, [&](CArchive& ar) {
            for (CUsaShipProductArray& schedule : scratch)
                schedule.Serialize(ar);
        }))
        return false;
    const auto game = Schedules(doc);
    for (size_t k = 0; k < game.size(); ++k) {
        // The class indices back to classes; an index outside the array is no class.
        CMemFile none;
        CArchive ar(&none, CArchive::load);
        scratch[k].FixupPointers(ar, doc.m_ClassArray);
        Replace(*game[k], scratch[k]);
    }
    return true;
}

bool ReadPool(CShipNameArray& pool, const Bytes& bytes) {
    CShipNameArray scratch;
    scratch.m_bOwnsElements = 1;
    if (!RunPass(nullptr, bytes, [&](CArchive& ar) { scratch.Serialize(ar); })) return false;
    Replace(pool, scratch);
    return true;
}

bool ReadPass(CTamrelDoc& doc, CShipNameArray& pool, MasterDataKind kind, const Bytes& bytes) {
    switch (kind) {
    case MasterDataKind::Class:
        return ReadTypePass(doc, doc.m_ClassArray, bytes,
                            [](CClassArray& classes, CArchive& ar) { classes.SerializePartial(ar); });
    case MasterDataKind::AirFix:
        return ReadTypePass(doc, doc.m_AirArray, bytes,
                            [](CAirArray& types, CArchive& ar) { types.SerializeMissionTables(ar); });
    case MasterDataKind::Corps:
        return ReadTypePass(doc, doc.m_CorpsArray, bytes,
                            [](CCorpsArray& types, CArchive& ar) { types.SerializeDevelopment(ar); });
    case MasterDataKind::Ship:
        return ReadSchedules(doc, bytes);
    case MasterDataKind::Base:
        return ReadBasePasses(doc, bytes, {&doc.m_UsMainlandBaseArray});
    case MasterDataKind::Requirement:
        return ReadBasePasses(doc, bytes, {&doc.m_BaseArray, &doc.m_UsMainlandBaseArray});
    case MasterDataKind::ShipName:
        return ReadPool(pool, bytes);
    }
    return false;
}

} // namespace

const char* GetMasterDataMagic(MasterDataKind kind) {
    switch (kind) {
    case MasterDataKind::Class:
        return "TAMREL CLASS";
    case MasterDataKind::AirFix:
        return "TAMREL AIR FIX";
    case MasterDataKind::Corps:
        return "TAMREL CORPS";
    case MasterDataKind::Ship:
        return "TAMREL SHIP";
    case MasterDataKind::Base:
    case MasterDataKind::Requirement:
        return "TAMREL BASE";
    case MasterDataKind::ShipName:
        return "TAMREL SHIPNAME";
    }
    return "";
}

void WriteMasterData(CTamrelDoc& doc, CShipNameArray& pool, MasterDataKind kind, CArchive& ar) {
    if (kind != MasterDataKind::ShipName) ar.m_pDocument = &doc;
    WriteMagic(ar, GetMasterDataMagic(kind));
    switch (kind) {
    case MasterDataKind::Class:
        doc.m_ClassArray.SerializePartial(ar);
        break;
    case MasterDataKind::AirFix:
        doc.m_AirArray.SerializeMissionTables(ar);
        break;
    case MasterDataKind::Corps:
        doc.m_CorpsArray.SerializeDevelopment(ar);
        break;
    case MasterDataKind::Ship: {
        // Each schedule turns its classes into indices just before its record.
        for (CUsaShipProductArray* schedule : Schedules(doc)) {
            schedule->FixupPointers(ar, doc.m_ClassArray);
            schedule->Serialize(ar);
        }
        break;
    }
    case MasterDataKind::Base:
        doc.m_UsMainlandBaseArray.SerializePartial(ar);
        break;
    case MasterDataKind::Requirement:
        doc.m_BaseArray.SerializePartial(ar);
        doc.m_UsMainlandBaseArray.SerializePartial(ar);
        break;
    case MasterDataKind::ShipName:
        pool.Serialize(ar);
        break;
    }
}

bool ReadMasterData(CTamrelDoc& doc, CShipNameArray& pool, MasterDataKind kind, CArchive& ar) {
    try {
        if (!ReadMagic(ar, GetMasterDataMagic(kind))) return false;
        Bytes bytes;
        if (!ReadRemainingBytes(ar, bytes)) return false;
        return ReadPass(doc, pool, kind, bytes);
    } catch (const CException&) {
        // A read error of the file itself, before the pass ran.
        return false;
    }
}

bool LoadMasterDataFile(CTamrelDoc& doc, MasterDataKind kind, const char* path) {
    CFile file;
    if (!path || !file.Open(path, CFile::modeRead)) return false;
    CArchive ar(&file, CArchive::load, kArchiveBufferSize);
    return ReadMasterData(doc, GetShipNamePool(), kind, ar);
}

bool SaveMasterDataFile(CTamrelDoc& doc, MasterDataKind kind, const char* path) {
    return WriteThroughScratch(path, [&](CArchive& ar) { WriteMasterData(doc, GetShipNamePool(), kind, ar); });
}

// --- the document's commands

bool CTamrelDoc::LoadClassFile(const char* path) { return LoadMasterDataFile(*this, MasterDataKind::Class, path); }
bool CTamrelDoc::SaveClassFile(const char* path) { return SaveMasterDataFile(*this, MasterDataKind::Class, path); }
bool CTamrelDoc::LoadAirFixFile(const char* path) { return LoadMasterDataFile(*this, MasterDataKind::AirFix, path); }
bool CTamrelDoc::SaveAirFixFile(const char* path) { return SaveMasterDataFile(*this, MasterDataKind::AirFix, path); }
bool CTamrelDoc::LoadCorpsFile(const char* path) { return LoadMasterDataFile(*this, MasterDataKind::Corps, path); }
bool CTamrelDoc::SaveCorpsFile(const char* path) { return SaveMasterDataFile(*this, MasterDataKind::Corps, path); }
bool CTamrelDoc::LoadShipFile(const char* path) { return LoadMasterDataFile(*this, MasterDataKind::Ship, path); }
bool CTamrelDoc::SaveShipFile(const char* path) { return SaveMasterDataFile(*this, MasterDataKind::Ship, path); }
bool CTamrelDoc::LoadBaseFile(const char* path) { return LoadMasterDataFile(*this, MasterDataKind::Base, path); }
bool CTamrelDoc::SaveBaseFile(const char* path) { return SaveMasterDataFile(*this, MasterDataKind::Base, path); }
bool CTamrelDoc::LoadRequirementFile(const char* path) {
    return LoadMasterDataFile(*this, MasterDataKind::Requirement, path);
}
bool CTamrelDoc::SaveRequirementFile(const char* path) {
    return SaveMasterDataFile(*this, MasterDataKind::Requirement, path);
}
bool CTamrelDoc::LoadShipNameFile(const char* path) {
    return LoadMasterDataFile(*this, MasterDataKind::ShipName, path);
}
bool CTamrelDoc::SaveShipNameFile(const char* path) {
    return SaveMasterDataFile(*this, MasterDataKind::ShipName, path);
}

// Reads arbitrary bytes as one of the master-data records: the ship classes, the aircraft types
// and the land weapon types (each as a whole table, optionally followed by its partial file: the
// class file, the mission tables, the development lines), the ship-name pool and the scenario
// header. The first byte picks the record. A record that reads must write back into bytes that
// read again, and that second reading must write the very same bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/AirArray.h"
#include "model/ClassArray.h"
#include "model/CorpsArray.h"
#include "model/ShipNameArray.h"
#include "model/SinarioHeader.h"
#include "platform/Archive.h"
#include "platform/Exceptions.h"
#include "platform/File.h"

namespace {

using Bytes = std::vector<unsigned char>;

template <class Holder, class Serialize>
bool Read(Holder& holder, const unsigned char* data, size_t size, Serialize serialize) {
    CMemFile file(data, size);
    CArchive ar(&file, CArchive::load);
    try {
        serialize(holder, ar);
    } catch (const CException&) { return false; }
    return true;
}

template <class Holder, class Serialize> Bytes Write(Holder& holder, Serialize serialize) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        serialize(holder, ar);
        ar.Close();
    }
    return file.GetData();
}

template <class Holder, class Serialize> void RoundTrip(const unsigned char* data, size_t size, Serialize serialize) {
    Holder first;
    first.m_bOwnsElements = 1;
    if (!Read(first, data, size, serialize)) return;
    const Bytes written = Write(first, serialize);
    Holder second;
    second.m_bOwnsElements = 1;
    if (!Read(second, written.data(), written.size(), serialize)) __builtin_trap();
    if (Write(second, serialize) != written) __builtin_trap();
}

// The header has no elements to own.
void HeaderRoundTrip(const unsigned char* data, size_t size) {
    auto serialize = [](CSinarioHeader& header, CArchive& ar) { header.Serialize(ar); };
    CSinarioHeader first;
    if (!Read(first, data, size, serialize)) return;
    const Bytes written = Write(first, serialize);
    CSinarioHeader second;
    if (!Read(second, written.data(), written.size(), serialize)) __builtin_trap();
    if (Write(second, serialize) != written) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const unsigned char* record = data + 1;
    const size_t length = size - 1;
    switch (data[0] % 8) {
    case 0:
        RoundTrip<CClassArray>(record, length, [](CClassArray& t, CArchive& ar) { t.Serialize(ar); });
        break;
    case 1:
        RoundTrip<CClassArray>(record, length, [](CClassArray& t, CArchive& ar) {
            t.Serialize(ar);
            t.SerializePartial(ar);
        });
        break;
    case 2:
        RoundTrip<CAirArray>(record, length, [](CAirArray& t, CArchive& ar) { t.Serialize(ar); });
        break;
    case 3:
        RoundTrip<CAirArray>(record, length, [](CAirArray& t, CArchive& ar) {
            t.Serialize(ar);
            t.SerializeMissionTables(ar);
        });
        break;
    case 4:
        RoundTrip<CCorpsArray>(record, length, [](CCorpsArray& t, CArchive& ar) { t.Serialize(ar); });
        break;
    case 5:
        RoundTrip<CCorpsArray>(record, length, [](CCorpsArray& t, CArchive& ar) {
            t.Serialize(ar);
            t.SerializeDevelopment(ar);
        });
        break;
    case 6:
        RoundTrip<CShipNameArray>(record, length, [](CShipNameArray& t, CArchive& ar) { t.Serialize(ar); });
        break;
    default:
        HeaderRoundTrip(record, length);
        break;
    }
    return 0;
}

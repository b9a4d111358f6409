// Puts arbitrary bytes in the program folder as scenario 1 and reads its head as the scenario
// information screen does. Whatever the bytes, the read never crashes and fills either all of the
// six texts or none of them, and reading the same bytes from memory gives the same texts.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "document/GameFile.h"
#include "document/ScenarioHead.h"
#include "platform/Archive.h"
#include "platform/Exceptions.h"
#include "platform/File.h"
#include "tests/fuzz/ProgramFolder.h"
#include "tests/fuzz/ScratchFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const ScratchFolder& folder = ProgramFolder();
    folder.WriteFile(std::string(MakeScenarioPath(1)), std::string_view(reinterpret_cast<const char*>(data), size));

    CScenarioHead head;
    const bool read = head.ReadScenario(1);
    // Texts 1 to 5 are never empty when the head was read (the name may be).
    for (int i = CScenarioHead::kStartDate; i < CScenarioHead::kTextCount; ++i)
        if (head.GetText(i).IsEmpty() == read) __builtin_trap();
    if (!read && !head.IsEmpty()) __builtin_trap();

    CScenarioHead fromMemory;
    bool readFromMemory = false;
    try {
        CMemFile file(data, size);
        CArchive ar(&file, CArchive::load);
        readFromMemory = fromMemory.Read(ar);
    } catch (const CException&) { readFromMemory = false; }
    if (readFromMemory != read) __builtin_trap();
    for (int i = 0; i < CScenarioHead::kTextCount; ++i)
        if (fromMemory.GetText(i) != head.GetText(i)) __builtin_trap();
    return 0;
}

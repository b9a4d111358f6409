// Writes the hull table into a C++ source of the program: tamrel_genhulls <hulls.tsv> <output.cpp>.
// The hulls are the program's own data, the same for every scenario, so the program carries them
// instead of reading them from a file that could go missing.
#include <cstdio>
#include <fstream>
#include <string>

#include "assets/scenario/HullRows.h"
#include "assets/scenario/Table.h"

namespace {

// Octal escapes always take three digits, so no following character can extend one.
std::string QuoteBytes(const char* text) {
    std::string quoted = "\"";
    for (const char* p = text; *p != '\0'; ++p) {
        const auto byte = static_cast<unsigned char>(*p);
        if (byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\' && byte != '?') {
            quoted += static_cast<char>(byte);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\%03o", byte);
            quoted += escape;
        }
    }
    return quoted + "\"";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <hulls.tsv> <output.cpp>\n", argv[0]);
        return 2;
    }
    try {
        const CTable table = CTable::ReadFile(argv[1]);
        const CHullRows hulls(table);
        if (static_cast<int>(hulls.GetSpecs().size()) != kHullCount)
            table.Fail(table.GetRowCount() - 1, "hull",
                       "the program needs all " + std::to_string(kHullCount) + " hulls");
        const std::string temporary = std::string(argv[2]) + ".tmp";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out << "// Made by tamrel_genhulls from assets/scenario/hulls.tsv; edit the table, not this file.\n"
                << "#include \"model/HullTable.h\"\n\n"
                << "namespace {\n\nconstexpr HullSpec kHulls[] = {\n";
            for (const HullSpec& hull : hulls.GetSpecs())
                out << "    {" << QuoteBytes(hull.name) << ", " << hull.lowerSteps << "},\n";
            out << "};\n\n} // namespace\n\n"
                << "std::span<const HullSpec> GetBuiltInHullTable() { return kHulls; }\n";
            if (!out.flush()) {
                std::fprintf(stderr, "%s: cannot be written\n", temporary.c_str());
                return 1;
            }
        }
        // Only a complete file replaces the one the program is built from.
        if (std::rename(temporary.c_str(), argv[2]) != 0) {
            std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
            return 1;
        }
    } catch (const CTableError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

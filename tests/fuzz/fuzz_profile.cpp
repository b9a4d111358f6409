// Reads an INI file of arbitrary bytes and writes one value into it. Reads must not crash and
// never hand back a value running into the next line; the write must change only its own line (or add the key, and its
// section when there is none) and keep every other line byte for byte, and the value must read
// back as written.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Profile.h"
#include "tests/fuzz/ScratchFolder.h"

namespace {

struct Name {
    const char* section;
    const char* key;
};
constexpr Name kNames[] = {
    {"OPTION", "Sound"},   // the game's own settings
    {"CHECK3", "Check12"}, // and its developer switches
    {"option", "SOUND"},   // the first one again in other cases
    {"ゾーン", "ソ"},      // trail bytes 0x5D (']') and 0x5C ('\')
    {"NEW", "Key"},        // rarely in the file: the section is added at its end
};
constexpr int kValues[] = {0, 1, -1, 42, 2147483647, -2147483647 - 1, 1000000};

// The file's lines, each with its line end ("\r\n", "\n", or none for a last line without one).
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t lf = text.find('\n', pos);
        size_t end = lf == std::string_view::npos ? text.size() : lf + 1;
        lines.push_back(text.substr(pos, end - pos));
        pos = end;
    }
    return lines;
}

bool EndsWithCrLf(std::string_view line) { return line.size() >= 2 && line.substr(line.size() - 2) == "\r\n"; }

// Lines the write added: "KEY=value", after "[SECTION]" when it made the section.
bool AddedLinesFit(const std::vector<std::string_view>& added, const Name& name, const std::string& value) {
    if (added.empty() || added.size() > 2) return false;
    for (std::string_view line : added)
        if (!EndsWithCrLf(line)) return false;
    if (added.size() == 2 && added[0] != "[" + std::string(name.section) + "]\r\n") return false;
    return added.back() == std::string(name.key) + "=" + value + "\r\n";
}

// Old and new differ by one of: nothing; one key line's value; added lines; or added lines after
// a last line that had no line end and got one.
bool OnlyTheValueChanged(std::string_view before, std::string_view after, const Name& name, const std::string& value) {
    const std::vector<std::string_view> oldLines = Lines(before);
    const std::vector<std::string_view> newLines = Lines(after);
    size_t prefix = 0;
    while (prefix < oldLines.size() && prefix < newLines.size() && oldLines[prefix] == newLines[prefix])
        ++prefix;
    size_t suffix = 0;
    while (suffix < oldLines.size() - prefix && suffix < newLines.size() - prefix &&
           oldLines[oldLines.size() - 1 - suffix] == newLines[newLines.size() - 1 - suffix])
        ++suffix;
    const std::vector<std::string_view> removed(oldLines.begin() + prefix, oldLines.end() - suffix);
    std::vector<std::string_view> added(newLines.begin() + prefix, newLines.end() - suffix);

    if (removed.empty()) return added.empty() || AddedLinesFit(added, name, value);
    if (removed.size() != 1 || added.empty()) return false;
    const std::string_view old = removed[0];
    if (old.back() != '\n' && added.size() > 1 && added[0] == std::string(old) + "\r\n") {
        added.erase(added.begin());
        return AddedLinesFit(added, name, value);
    }
    if (added.size() != 1) return false;
    // The key's line: everything up to its '=' and its line end stay, the value is replaced.
    const size_t equals = old.find('=');
    if (equals == std::string_view::npos) return false;
    const size_t oldEnd = old.back() != '\n' ? 0 : EndsWithCrLf(old) ? 2 : 1;
    return added[0] == std::string(old.substr(0, equals + 1)) + value + std::string(old.substr(old.size() - oldEnd));
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static const ScratchFolder folder;
    static const std::string path = folder / "TAMREL.INI";
    const std::string_view before(reinterpret_cast<const char*>(data), size);
    folder.WriteFile(path, before);

    CProfileFile profile(path.c_str());
    for (const Name& name : kNames) {
        // No stored value can hold a line break, so "\n" can only be the default.
        const CString text = profile.GetProfileString(name.section, name.key, "\n");
        const bool missing = text == "\n";
        if (!missing && text.str().find('\n') != std::string::npos) __builtin_trap();
        if (missing && profile.GetProfileInt(name.section, name.key, -77) != -77) __builtin_trap();
    }

    const Name& name = kNames[size % std::size(kNames)];
    const int value = kValues[size / std::size(kNames) % std::size(kValues)];
    if (!profile.WriteProfileInt(name.section, name.key, value)) __builtin_trap();
    const std::string after = ReadAll(path);
    const std::string written = std::to_string(value);
    if (!OnlyTheValueChanged(before, after, name, written)) __builtin_trap();
    if (profile.GetProfileInt(name.section, name.key, value ^ 1) != value) __builtin_trap();
    if (profile.GetProfileString(name.section, name.key, "\n") != CString(written.c_str())) __builtin_trap();
    return 0;
}

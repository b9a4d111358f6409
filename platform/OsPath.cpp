#include "platform/OsPath.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/FolderListing.h"
#include "platform/Sjis.h"

using namespace std::string_view_literals;

namespace {

// Paths are converted on every open; most of the game's are plain ASCII and need no converter.
bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
}

// The converter puts U+FFFD for bytes CP932 does not define; no CP932 character stands for it.
constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD"sv;

std::string ComponentToOs(std::string_view cp932) {
    if (IsAscii(cp932)) return std::string(cp932);
    std::string utf8 = Cp932ToUtf8(cp932);
    if (utf8.find(kReplacementUtf8) != std::string::npos) return std::string(cp932);
    return utf8;
}

// CP932 reads "〜", "−", "—", "‖", "¢", "£" and "¬" as look-alikes of its own ("～", "－", "―", ...),
// and Japanese typed on Linux often has them; such names convert, and the resolver finds them again by
// that reading. But a name must neither lose a character (the converter drops tag characters) nor gain
// an ASCII one: "¥" would turn into the backslash and "‾" into the tilde.
bool ComponentFromOsConverts(std::string_view os, std::string& out) {
    if (IsAscii(os)) {
        out.assign(os);
        return true;
    }
    CString cp932;
    if (!Utf8ToCp932(os, cp932)) return false;
    std::string_view converted = cp932.str();
    // In valid UTF-8 every character has exactly one byte that is no continuation byte.
    long characters = 0;
    long ascii = 0;
    for (char ch : os) {
        characters += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
        ascii += static_cast<unsigned char>(ch) < 0x80;
    }
    for (size_t pos = 0; pos < converted.size(); pos = SjisNextChar(converted, pos)) {
        --characters;
        ascii -= SjisCharLength(converted, pos) == 1 && static_cast<unsigned char>(converted[pos]) < 0x80;
    }
    if (characters != 0 || ascii != 0) return false;
    out = std::move(cp932.str());
    return true;
}

std::string ComponentFromOs(std::string_view os) {
    std::string name;
    return ComponentFromOsConverts(os, name) ? name : std::string(os);
}

// Converts between the '/'s, which stay: in neither encoding can a '/' byte be part of a character.
template <typename Convert> std::string EachComponent(std::string_view path, Convert convert) {
    if (IsAscii(path)) return std::string(path);
    std::string result;
    result.reserve(path.size() * 3 / 2);
    for (size_t start = 0;;) {
        size_t slash = path.find('/', start);
        result += convert(path.substr(start, slash == std::string_view::npos ? slash : slash - start));
        if (slash == std::string_view::npos) return result;
        result += '/';
        start = slash + 1;
    }
}

bool IsDotEntry(std::string_view name) { return name == "."sv || name == ".."sv; }

bool Exists(const std::string& osPath) {
    struct stat info {};
    return ::lstat(osPath.c_str(), &info) == 0;
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    // Character-aware: the trail byte 0x41 of "ア" is no letter 'A'.
    return a.size() == b.size() && CString(a).CompareNoCase(CString(b)) == 0;
}

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

// The folder's entry that the game would call by this name (ChooseListedName). Empty when there is
// none.
ListedName FindEntry(const std::string& folder, std::string_view name) {
    std::vector<ListedName> entries;
    DirHandle dir(::opendir(folder.empty() ? "." : folder.c_str()));
    if (!dir) return {};
    while (const dirent* entry = ::readdir(dir.get())) {
        std::string_view os = entry->d_name;
        if (IsDotEntry(os)) continue;
        std::string candidate = ComponentFromOs(os);
        if (candidate != name && !EqualIgnoringAsciiCase(candidate, name)) continue;
        entries.push_back({std::string(os), std::move(candidate)});
    }
    const ListedName* best = ChooseListedName(entries, name);
    return best ? *best : ListedName{};
}

// The one folder whose listing is kept (the program folder), with where it resolved when kept: a
// path inside it starts from there and looks its next component up in the listing.
struct KeptFolder {
    std::string name;
    ResolvedPath resolved;
    CFolderListing listing;
};

std::mutex g_keptFolderMutex;
std::unique_ptr<KeptFolder> g_keptFolder;

// The walk behind ResolveOsPath. When the last component was found in the kept listing, listedEntry
// (if given) receives its system bytes.
ResolvedPath ResolveWalk(std::string_view in, std::string* listedEntry) {
    ResolvedPath result;
    std::string& os = result.os;
    std::string name;
    // Once a component is missing, nothing below it can exist either.
    bool lookUp = true;
    size_t pos = 0;
    CFolderListing* listing = nullptr;
    if (const KeptFolder* kept = g_keptFolder.get()) {
        const size_t length = kept->name.size();
        if (in.size() > length + 1 && in.substr(0, length) == kept->name && in[length] == '/' &&
            in[length + 1] != '/' && g_keptFolder->listing.IsWatching()) {
            os = kept->resolved.os + '/';
            name = kept->resolved.name.str() + '/';
            pos = length + 1;
            listing = &g_keptFolder->listing;
        }
    }
    std::string listed;
    while (pos < in.size()) {
        if (in[pos] == '/') {
            os += '/';
            name += '/';
            ++pos;
            listing = nullptr;
            listed.clear();
            continue;
        }
        size_t next = std::min(in.find('/', pos), in.size());
        std::string_view part = in.substr(pos, next - pos);
        pos = next;
        CFolderListing* here = std::exchange(listing, nullptr);
        const auto exists = [&](const std::string& component) {
            return here ? here->Has(component) : Exists(os + component);
        };
        std::string converted = ComponentToOs(part);
        if (lookUp && !IsDotEntry(part) && !exists(converted)) {
            // A name FromOsPath kept raw: its bytes are on disk as the game holds them.
            std::string raw(part);
            if (converted != raw && ComponentFromOs(raw) == raw && exists(raw)) {
                if (here) listed = raw;
                os += raw;
                name += raw;
                continue;
            }
            ListedName match;
            if (here) {
                if (const ListedName* found = here->Find(part)) match = *found;
            } else {
                match = FindEntry(os, part);
            }
            if (!match.os.empty()) {
                if (here) listed = match.os;
                os += match.os;
                name += match.name;
                continue;
            }
            lookUp = false;
        } else if (here && lookUp && !IsDotEntry(part)) {
            listed = converted;
        }
        os += converted;
        name += part;
    }
    result.name = CString(std::move(name));
    if (listedEntry) *listedEntry = std::move(listed);
    return result;
}

} // namespace

std::string ToOsPath(const char* cp932) { return EachComponent(cp932 ? cp932 : "", ComponentToOs); }

CString FromOsPath(const char* osBytes) { return CString(EachComponent(osBytes ? osBytes : "", ComponentFromOs)); }

bool TryFromOsPath(const char* osBytes, CString& out) {
    bool converts = true;
    std::string converted = EachComponent(osBytes ? osBytes : "", [&converts](std::string_view os) {
        std::string name;
        converts = ComponentFromOsConverts(os, name) && converts;
        return name;
    });
    if (!converts) return false;
    out = CString(std::move(converted));
    return true;
}

ResolvedPath ResolveOsPath(const char* cp932) {
    if (!cp932) return {};
    std::lock_guard<std::mutex> lock(g_keptFolderMutex);
    return ResolveWalk(cp932, nullptr);
}

void KeepOsFolderListing(const char* cp932) {
    std::lock_guard<std::mutex> lock(g_keptFolderMutex);
    g_keptFolder.reset();
    // The root would need a walk of its own; a program folder is never the root.
    if (!cp932 || !*cp932) return;
    auto kept = std::make_unique<KeptFolder>();
    kept->name = cp932;
    kept->resolved = ResolveWalk(cp932, nullptr);
    if (kept->listing.Watch(kept->resolved.os)) g_keptFolder = std::move(kept);
}

bool StampOsPath(const char* cp932, FileStamp& stamp) {
    if (!cp932) return false;
    std::lock_guard<std::mutex> lock(g_keptFolderMutex);
    std::string listed;
    const ResolvedPath resolved = ResolveWalk(cp932, &listed);
    if (!listed.empty()) return g_keptFolder->listing.Stamp(listed, stamp);
    return ReadFileStamp(resolved.os, stamp);
}

int KeptFolderListingReads() {
    std::lock_guard<std::mutex> lock(g_keptFolderMutex);
    return g_keptFolder ? g_keptFolder->listing.Reads() : 0;
}

int KeptFolderListingChecks() {
    std::lock_guard<std::mutex> lock(g_keptFolderMutex);
    return g_keptFolder ? g_keptFolder->listing.Checks() : 0;
}

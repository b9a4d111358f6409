#pragma once
// The sectioned text files of the history window ("clshis.txt" and its kin): Shift-JIS lines ending
// in CR LF (a lone LF ends a line too). A line of exactly "?" is a section marker; section n is the
// lines after the (n+1)-th marker up to the next one, and lines before the first marker belong to
// no section. Inside a section a line of exactly "！" opens a framed block and the next one closes
// it; the lines between are indented by one half-width blank as they are read.
#include <istream>
#include <vector>

#include "platform/String.h"

// The line that opens or closes a framed block.
bool IsHistoryFrameMarker(const CString& line);

// The lines of the section, framed lines indented. A section that the file ends before a marker
// closes it keeps its lines up to the end of the file; a section beyond the last marker gives no
// lines.
std::vector<CString> ReadHistorySection(std::istream& in, int section);
// The same from a file. A missing file gives no lines; so does one that is no regular file or is
// larger than any text of the game, and error (when given) then gets a message naming it.
std::vector<CString> ReadHistorySectionFile(const char* path, int section, CString* error = nullptr);

// A text handed to the window: a line per piece before each "\n" (an empty piece an empty line),
// and the rest after the last "\n" when it is not empty. Framed lines are taken as they stand.
std::vector<CString> SplitHistoryText(const char* text);

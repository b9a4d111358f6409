#pragma once
// CP932 (Microsoft Shift-JIS) helpers. The only place that converts between CP932 and Unicode;
// everything else in the game keeps CP932 bytes.
#include <string>
#include <string_view>

#include "platform/String.h"

// 0x81-0x9F and 0xE0-0xFC; half-width katakana (0xA1-0xDF) are single bytes.
bool IsSjisLeadByte(unsigned char byte);

// Bytes of the character starting at text[pos]: 2 for a lead byte followed by another byte,
// else 1 (a lead byte at the very end counts as one byte). 0 at or past the end.
int SjisCharLength(std::string_view text, size_t pos);

// Position of the character after the one at pos.
size_t SjisNextChar(std::string_view text, size_t pos);

// Conversions through iconv. Bytes that are not valid CP932 come out as U+FFFD.
std::string Cp932ToUtf8(std::string_view cp932);
std::u32string Cp932ToUtf32(std::string_view cp932);
// Refuses (returns false, leaves out untouched) text that CP932 cannot encode or bad UTF-8.
bool Utf8ToCp932(std::string_view utf8, CString& out);

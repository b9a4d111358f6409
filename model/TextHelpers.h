#pragma once
// Wrapping and cutting of Shift-JIS texts. Widths count bytes, so a double-byte character takes
// two: the width of a full-width glyph in the fixed-pitch layouts.
#include "platform/String.h"
#include "platform/Types.h"

// Breaks the text into lines of at most width bytes without splitting a character; "、" and "。"
// may hang past the end of a line. Inserted breaks and the text's own line feeds become "\r\n"
// when useCrLf is set, else "\n".
void WrapJapaneseText(CString& text, int width, BOOL useCrLf);

// Cuts the text to its longest prefix of whole characters that is at most n bytes.
void TruncateToBytes(CString& text, int n);

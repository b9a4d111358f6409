#pragma once
// The battle-history text file "戦闘履歴.TXT": every closed entry of the log in the header's
// display mode, Shift-JIS lines ended by CR LF, no header. The file is written whole beside its
// place and then renamed over it, so a write that fails half-way leaves the file that was there.
#include "platform/String.h"
#include "platform/Types.h"

class CHistoryArray;

namespace HistoryTextExport {

inline constexpr const char* kFileName = "戦闘履歴.TXT";

// The export's path in the folder.
CString PathIn(const CString& folder);
// The question before the export, naming the folder.
CString QuestionText(const CString& folder);
inline constexpr const char* kQuestionCaption = "テキストファイルへ出力";

// The log into the file at path. FALSE, with the file as it was, when it could not be written.
BOOL Export(const CHistoryArray& log, const char* path);

} // namespace HistoryTextExport

#include "politics/HistoryTextExport.h"

#include "model/HistoryArray.h"
#include "platform/Archive.h"
#include "platform/ScratchWrite.h"

namespace HistoryTextExport {

CString PathIn(const CString& folder) {
    CString path = folder;
    if (path.IsEmpty() || path[path.GetLength() - 1] != '/') path += "/";
    path += kFileName;
    return path;
}

CString QuestionText(const CString& folder) {
    CString text;
    text.Format("フォルダ%sへ戦闘履歴テキストファイル\n「戦闘履歴.TXT」を出力しますよろしいですか？",
                folder.GetString());
    return text;
}

BOOL Export(const CHistoryArray& log, const char* path) {
    return WriteThroughScratch(path, [&log](CArchive& ar) { log.WriteText(ar); }) ? TRUE : FALSE;
}

} // namespace HistoryTextExport

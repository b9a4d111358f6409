#include "politics/HistoryTextExport.h"

#include "model/HistoryArray.h"
#include "platform/Archive.h"
#include "platform/Exceptions.h"
#include "platform/File.h"
#include "platform/FileSystem.h"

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
    return WriteThroughScratch(path, [&log](CArchive& ar) { log.WriteText(ar); });
}

BOOL WriteThroughScratch(const char* path, const std::function<void(CArchive&)>& write) {
    if (!path || !*path) return FALSE;
    CFile file;
    if (!file.OpenScratchBeside(path)) return FALSE;
    const CString scratch = file.GetFilePath();
    try {
        CArchive ar(&file, CArchive::store, kBufferSize);
        write(ar);
        ar.Close();
        file.Flush();
        file.Close();
    } catch (const CException&) {
        file.Abort();
        DeleteFilePath(scratch);
        return FALSE;
    }
    if (!ReplaceWithScratch(scratch, path)) {
        DeleteFilePath(scratch);
        return FALSE;
    }
    return TRUE;
}

} // namespace HistoryTextExport

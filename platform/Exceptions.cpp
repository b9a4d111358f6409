/*
 * Turns the causes kept in file and archive exceptions into Japanese sentences for an error box,
 * and errno values into file causes. Code that throws can pass errno through OsErrorToCause and
 * store the result with the file name; GetErrorMessage later picks a sentence by cause and, where
 * it has a place for the name, fills it in through FormatWithName.
 */
#include "platform/Exceptions.h"

#include <cerrno>

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CFileException, CException)
IMPLEMENT_DYNAMIC(CArchiveException, CException)

namespace {

// The boxes name the file; a stream without a path still needs a subject for the sentence.
CString SubjectName(const CString& fileName) { return fileName.IsEmpty() ? CString("名前のないファイル") : fileName; }

// format must hold exactly one %s. The name goes in as an argument, so a percent sign in a file
// name is printed as it is. The temporary from SubjectName lives until the Format call ends, which
// keeps its pointer valid.
CString FormatWithName(const char* format, const CString& fileName) {
    CString text;
    text.Format(format, SubjectName(fileName).GetString());
    return text;
}

} // namespace

CString CException::GetErrorMessage() const { return CString("予期しないエラーが発生しました。"); }

CFileException::CFileException(int cause, int osError, const char* fileName)
    : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}

// m_cause is a plain int, so the default branch serves genericException and also any number
// outside the enum.
CString CFileException::GetErrorMessage() const {
    switch (m_cause) {
    case none:
        return CString("エラーは発生していません。");
    case fileNotFound:
        return FormatWithName("%s が見つかりません。", m_strFileName);
    case badPath:
        return FormatWithName("%s のパスが正しくありません。", m_strFileName);
    case tooManyOpenFiles:
        return FormatWithName("開いているファイルが多すぎるため %s を開けません。", m_strFileName);
    case accessDenied:
        return FormatWithName("%s へのアクセスが拒否されました。", m_strFileName);
    case invalidFile:
        return FormatWithName("%s のファイル ハンドルが正しくありません。", m_strFileName);
    case removeCurrentDir:
        return CString("現在のフォルダは削除できません。");
    case directoryFull:
        return FormatWithName("フォルダがいっぱいのため %s を作成できません。", m_strFileName);
    case badSeek:
        return FormatWithName("%s のシーク位置が正しくありません。", m_strFileName);
    case hardIO:
        return FormatWithName("%s へのアクセス中にハードウェア エラーが発生しました。", m_strFileName);
    case sharingViolation:
        return FormatWithName("%s は共有違反のためアクセスできません。", m_strFileName);
    case lockViolation:
        return FormatWithName("%s はロック違反のためアクセスできません。", m_strFileName);
    case diskFull:
        return FormatWithName("ディスクがいっぱいのため %s に書き込めません。", m_strFileName);
    case endOfFile:
        return FormatWithName("%s の終わりを越えて読み込もうとしました。", m_strFileName);
    default:
        return FormatWithName("%s へのアクセス中に予期しないエラーが発生しました。", m_strFileName);
    }
}

// Several errno values share one cause: ENOSPC and EDQUOT both give diskFull. Values not listed,
// such as EIO, become genericException, so pass the errno to the constructor as well if the exact
// error matters later.
int CFileException::OsErrorToCause(int osError) {
    switch (osError) {
    case 0:
        return none;
    case ENOENT:
        return fileNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
        return accessDenied;
    case EBADF:
        return invalidFile;
    case ENOSPC:
    case EDQUOT:
        return diskFull;
    case EMFILE:
        return tooManyOpenFiles;
    case ENOTDIR:
    case ENAMETOOLONG:
        return badPath;
    default:
        return genericException;
    }
}

CArchiveException::CArchiveException(int cause, const char* fileName) : m_cause(cause), m_strFileName(fileName) {}

// The numbers belong to this class's own Cause enum and cannot be exchanged with file causes: 3 is
// endOfFile here but badPath in CFileException. readOnly and writeOnly name how the archive was
// opened, so the sentence reports the opposite operation as the one that failed.
CString CArchiveException::GetErrorMessage() const {
    switch (m_cause) {
    case none:
        return CString("エラーは発生していません。");
    case readOnly:
        return FormatWithName("読み込み用に開いた %s に書き込もうとしました。", m_strFileName);
    case endOfFile:
        return FormatWithName("%s の終わりを越えて読み込もうとしました。", m_strFileName);
    case writeOnly:
        return FormatWithName("書き込み用に開いた %s から読み込もうとしました。", m_strFileName);
    case badIndex:
        return FormatWithName("%s の形式が正しくありません。", m_strFileName);
    case badClass:
        return FormatWithName("%s に予期しない種類のデータがあります。", m_strFileName);
    case badSchema:
        return FormatWithName("%s のデータのバージョンが正しくありません。", m_strFileName);
    default:
        return FormatWithName("%s の読み書き中に予期しないエラーが発生しました。", m_strFileName);
    }
}

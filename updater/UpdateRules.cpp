#include "updater/UpdateRules.h"

#include <cerrno>
#include <utility>

#include "platform/FileSystem.h"
#include "platform/FolderUpdate.h"
#include "platform/MessageBoxTypes.h"
#include "updater/UpdateFileNames.h"
#include "updater/VersionInfo.h"

CString MakeFolderFilePath(const CString& folder, const char* name) {
    if (folder.IsEmpty()) return CString();
    return JoinPath(folder, name);
}

CUpdateRules::CUpdateRules(const CString& installDir, const CString& sourceDir)
    : m_strInstallDir(installDir), m_strSourceDir(sourceDir) {}

void CUpdateRules::Tell(const CString& text, UINT type, const CString& caption) {
    m_outcome.messages.push_back(UpdateMessage{text, caption, type});
}

void CUpdateRules::TellCopyFailed(const CString& source, int error) {
    CString text;
    text.Format("ﾌｧｲﾙ%s\nのｺﾋﾟｰに失敗しました(%X)", source.GetString(), static_cast<unsigned>(error));
    Tell(text, MB_ICONEXCLAMATION);
}

UpdateOutcome CUpdateRules::Run() {
    m_outcome = UpdateOutcome{};
    if (!FolderExists(m_strInstallDir)) {
        Tell("ﾃﾞｨﾚｸﾄﾘ" + m_strInstallDir + "\nが見つかりません", MB_ICONEXCLAMATION, "ﾃﾞｨﾚｸﾄﾘ指定ｴﾗｰ");
        m_outcome.end = UpdateEnd::StayOpen;
        return m_outcome;
    }
    // What an update that was stopped half-way left behind is put right before anything is
    // looked at: the old files back and the hidden temporaries gone.
    CFolderUpdate update;
    update.SetStepHook(m_commitHook);
    const bool opened = update.Open(m_strInstallDir);
    if (opened && !update.Recover()) {
        CString text;
        text.Format("%s\nの中断されたｱｯﾌﾟﾃﾞｰﾄを元に戻せません(%X)", m_strInstallDir.GetString(),
                    static_cast<unsigned>(update.LastError()));
        Tell(text, MB_ICONEXCLAMATION);
        m_outcome.end = UpdateEnd::Close;
        return m_outcome;
    }
    m_strDst = MakeFolderFilePath(m_strInstallDir, kProgramFileName);
    m_strSrc = MakeFolderFilePath(m_strSourceDir, kProgramFileName);
    if (!FileExists(m_strDst)) {
        CString text;
        text.Format("%s\nにはOstrevo２のﾌﾟﾛｸﾞﾗﾑﾌｧｲﾙ\nTAMREL.EXEがありません", m_strInstallDir.GetString());
        Tell(text, MB_ICONEXCLAMATION);
        m_outcome.end = UpdateEnd::StayOpen;
        return m_outcome;
    }
    m_outcome.end = UpdateEnd::Close;
    if (!FileExists(m_strSrc)) {
        Tell("ｱｯﾌﾟﾃﾞｰﾄ用ﾌｧｲﾙが見つかりません\n" + m_strSrc, MB_ICONEXCLAMATION);
        return m_outcome;
    }
    CVersionInfo installed;
    CVersionInfo fresh;
    for (const auto& [info, path] : {std::pair{&installed, m_strDst}, std::pair{&fresh, m_strSrc}}) {
        if (!info->Load(path)) {
            Tell("ﾌｧｲﾙ" + path + "\nのﾊﾞｰｼﾞｮﾝ情報が取得できません", MB_ICONEXCLAMATION);
            return m_outcome;
        }
    }
    if (!installed.IsOlderThan(fresh)) {
        Tell("ﾌｧｲﾙのｱｯﾌﾟﾃﾞｰﾄは終了しています", MB_ICONINFORMATION);
        return m_outcome;
    }

    // Everything is written beside the old files first and put in place only once all of it
    // is there: a failure anywhere leaves the installed game as it was. Being renamed over, a
    // read-only program file needs no change of its mode. The program is renamed last, so that a
    // folder with some new files in place still holds the older program.
    std::vector<CString> sources;
    if (!opened) {
        TellCopyFailed(m_strSrc, update.LastError());
        return m_outcome;
    }
    if (!update.Stage(m_strSrc, kProgramFileName, true)) {
        TellCopyFailed(m_strSrc, update.LastError());
        return m_outcome;
    }
    sources.push_back(m_strSrc);
    for (const char* name : g_updateFileNames) {
        m_strDst = MakeFolderFilePath(m_strInstallDir, name);
        m_strSrc = MakeFolderFilePath(m_strSourceDir, name);
        // A file this update does not bring is no broken copy: the old one stays and the rest go on.
        if (!FileExists(m_strSrc)) {
            TellCopyFailed(m_strSrc, ENOENT);
            continue;
        }
        if (!update.Stage(m_strSrc, name)) {
            TellCopyFailed(m_strSrc, update.LastError());
            return m_outcome;
        }
        sources.push_back(m_strSrc);
    }
    if (!update.Commit()) {
        const int failed = update.FailedIndex();
        TellCopyFailed(failed >= 0 ? sources[failed] : m_strSrc, update.LastError());
        return m_outcome;
    }
    Tell("Ostrevo２のｱｯﾌﾟﾃﾞｰﾄは終了しました", MB_OK);
    m_outcome.end = UpdateEnd::Done;
    return m_outcome;
}

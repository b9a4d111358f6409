/*
 * Turns a sound device error code into player-facing text by searching a small table linearly,
 * with a general message as the fallback.
 */
#include "platform/MciError.h"

namespace {

constexpr struct {
    DWORD code;
    const char* text;
} kTexts[] = {
    {MMSYSERR_BADDEVICEID, "使用できる MIDI 出力装置がありません。"},
    {MCIERR_INVALID_DEVICE_ID, "指定された装置 ID は開かれていないか、この操作に使えません。"},
    {MCIERR_HARDWARE, "サウンド装置で再生できませんでした。"},
    {MCIERR_FILE_NOT_FOUND, "ファイルが見つかりません。"},
    {MCIERR_INVALID_FILE, "ファイルの形式が正しくないか、ファイルが壊れています。"},
    {MCIERR_WAVE_OUTPUTSUNSUITABLE, "使用できる WAVE 出力装置がありません。"},
};

} // namespace

// MMSYSERR_NOERROR has no table entry, so code 0 also gets the general text, ending in "エラー 0".
CString GetMciErrorText(DWORD code) {
    for (const auto& entry : kTexts) {
        if (entry.code == code) return entry.text;
    }
    CString text;
    text.Format("サウンド装置でエラーが発生しました (エラー %u)。", static_cast<unsigned>(code));
    return text;
}

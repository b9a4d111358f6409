/*
 * Shows message boxes as modal dialogs built in memory, and keeps a record of each one. Requests
 * end in ShowMessageBox, which takes the next scripted answer when one is queued and otherwise
 * runs the dialog, so code that asks questions can run without a user. Calls through AfxMessageBox
 * first pass the application object, if there is one, which picks the owner and a default icon;
 * CWnd::MessageBox goes straight in. The answer queue and the record list are shared by all
 * callers and last until cleared.
 */
#include "platform/MessageBox.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include "platform/ControlDefs.h"
#include "platform/DC.h"
#include "platform/Dialog.h"
#include "platform/DialogManager.h"
#include "platform/FrameLayout.h"
#include "platform/GdiObjects.h"
#include "platform/NonClientPainter.h"
#include "platform/ResourceTypes.h"
#include "platform/WinApp.h"
#include "platform/WindowManager.h"

namespace {

// Answers wait in the order they were added; ShowMessageBox takes them from the front. The
// reference lets callers change the one shared queue.
std::deque<int>& Script() {
    static std::deque<int> answers;
    return answers;
}

std::vector<MessageBoxRecord>& Shown() {
    static std::vector<MessageBoxRecord> shown;
    return shown;
}

constexpr int kIconSize = 32;
constexpr int kMargin = 12;
constexpr int kIconGap = 12;  // between the icon and the text
constexpr int kButtonGap = 6; // between two buttons
constexpr int kTextGap = 14;  // between the text and the buttons
// The two static controls need ids that differ from the buttons' (IDOK to IDNO, 1 to 7), because
// Layout finds every control by id.
constexpr UINT kIconId = 20;
constexpr UINT kTextId = 0xFFFF;

// ---------------------------------------------------------------------------------------------
// Icons: small pictures drawn once, on the dialog colour

void FillDisc(CDC& dc, int size, double inset, COLORREF fill, COLORREF outline) {
    // For size 32 the centre is 15.5, between two pixels, so the disc is symmetric. An inset of 1
    // gives radius 14.5, and pixels at least 13.3 from the centre get the outline colour. Pixels
    // outside the disc keep the background.
    const double c = (size - 1) / 2.0;
    const double r = c - inset;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double d2 = (x - c) * (x - c) + (y - c) * (y - c);
            if (d2 <= r * r) dc.SetPixel(x, y, d2 >= (r - 1.2) * (r - 1.2) ? outline : fill);
        }
    }
}

void DrawGlyph(CDC& dc, const char* text, COLORREF colour) {
    CFont font;
    font.CreateFont(-24, 0, 0, 0, FW_BOLD, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, NONANTIALIASED_QUALITY, 0,
                    "ＭＳ Ｐゴシック");
    CFont* old = dc.SelectObject(&font);
    dc.SetTextColor(colour);
    dc.SetBkMode(TRANSPARENT);
    CRect r(0, 0, kIconSize, kIconSize);
    dc.DrawText(text, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // The font must be out of the DC before it is destroyed at the end of this function.
    dc.SelectObject(old);
}

std::unique_ptr<CBitmap> MakeIcon(UINT icon) {
    auto bitmap = std::make_unique<CBitmap>();
    bitmap->CreateBitmap(kIconSize, kIconSize, 1, 32, nullptr);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(bitmap.get());
    // The bitmap has no transparency here, so the dialog's face colour is painted first. An
    // unknown icon value leaves just this plain square.
    dc.FillSolidRect(0, 0, kIconSize, kIconSize, kNcFace);
    switch (icon) {
    case MB_ICONHAND:
        FillDisc(dc, kIconSize, 1, RGB(255, 0, 0), RGB(128, 0, 0));
        // Two mirrored diagonals, each three pixels wide, form the cross: row 9 covers columns
        // 8-10 and 21-23, and row 22 covers the same columns with the strokes swapped.
        for (int i = 9; i <= 22; ++i) {
            for (int w = -1; w <= 1; ++w) {
                dc.SetPixel(i + w, i, RGB(255, 255, 255));
                dc.SetPixel(31 - i + w, i, RGB(255, 255, 255));
            }
        }
        break;
    case MB_ICONEXCLAMATION:
        // A triangle standing on its base, black-edged.
        for (int y = 2; y <= 29; ++y) {
            // The half width grows by one every two rows: row 2 gives 1 (columns 15-16), row 29
            // gives 14 (columns 2-29).
            const int half = (y - 2) / 2 + 1;
            dc.FillSolidRect(16 - half, y, half * 2, 1, y == 29 ? RGB(0, 0, 0) : RGB(255, 255, 0));
            dc.SetPixel(16 - half, y, RGB(0, 0, 0));
            dc.SetPixel(15 + half, y, RGB(0, 0, 0));
        }
        dc.FillSolidRect(15, 10, 2, 11, RGB(0, 0, 0));
        dc.FillSolidRect(15, 23, 2, 3, RGB(0, 0, 0));
        break;
    case MB_ICONASTERISK:
        FillDisc(dc, kIconSize, 1, RGB(255, 255, 255), RGB(0, 0, 0));
        dc.FillSolidRect(14, 7, 4, 4, RGB(0, 0, 255));
        dc.FillSolidRect(14, 13, 4, 12, RGB(0, 0, 255));
        break;
    case MB_ICONQUESTION:
        FillDisc(dc, kIconSize, 1, RGB(255, 255, 255), RGB(0, 0, 0));
        DrawGlyph(dc, "?", RGB(0, 0, 255));
        break;
    default:
        break;
    }
    dc.SelectObject(old);
    return bitmap;
}

// Each picture is drawn on first use and then kept. The array owns it, so callers only borrow the
// handle and must not delete it.
HICON MessageBoxIcon(UINT icon) {
    static std::unique_ptr<CBitmap> icons[4];
    // The icon flags run from 0x10 to 0x40 in steps of 0x10, so MB_ICONEXCLAMATION (0x30) gives
    // index 2. No icon gives -1, which returns null.
    const int index = static_cast<int>(icon >> 4) - 1;
    if (index < 0 || index > 3) return nullptr;
    if (!icons[index]) icons[index] = MakeIcon(icon);
    return icons[index].get();
}

// ---------------------------------------------------------------------------------------------
// The box

struct BoxButton {
    int id;
    const char* text;
};

// The order here is both the left-to-right order on screen and the numbering used by the
// MB_DEFBUTTON flags. An unknown type gets a single OK.
std::vector<BoxButton> ButtonsOf(UINT type) {
    constexpr BoxButton ok{IDOK, "OK"};
    constexpr BoxButton cancel{IDCANCEL, "キャンセル"};
    constexpr BoxButton yes{IDYES, "はい(&Y)"};
    constexpr BoxButton no{IDNO, "いいえ(&N)"};
    constexpr BoxButton abort{IDABORT, "中止(&A)"};
    constexpr BoxButton retry{IDRETRY, "再試行(&R)"};
    constexpr BoxButton ignore{IDIGNORE, "無視(&I)"};
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {ok, cancel};
    case MB_ABORTRETRYIGNORE:
        return {abort, retry, ignore};
    case MB_YESNOCANCEL:
        return {yes, no, cancel};
    case MB_YESNO:
        return {yes, no};
    case MB_RETRYCANCEL:
        return {retry, cancel};
    default:
        return {ok};
    }
}

// The template points into m_text and m_caption, so these strings must not change while the dialog
// may still read it. All of it lives in the object, which must outlast DoModal.
class CMessageBoxDialog : public CDialog {
public:
    CMessageBoxDialog(CWnd* owner, const char* text, const char* caption, UINT type)
        : m_text(text ? text : ""), m_caption(caption ? caption : ""), m_type(type), m_buttons(ButtonsOf(type)) {
        m_icon = MessageBoxIcon(type & MB_ICONMASK);
        if (m_icon) m_items.push_back({kIconId, WC_STATIC, nullptr, SS_ICON, 0, {}});
        m_items.push_back({kTextId, WC_STATIC, m_text.GetString(), SS_LEFT | SS_NOPREFIX, 0, {}});
        const int defIndex = DefaultIndex();
        for (size_t i = 0; i < m_buttons.size(); ++i) {
            DWORD style = DWORD{WS_TABSTOP} | (static_cast<int>(i) == defIndex ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
            // The group starts at the first button, so the arrow keys move among the buttons.
            if (i == 0) style |= WS_GROUP;
            m_items.push_back({static_cast<UINT>(m_buttons[i].id), WC_BUTTON, m_buttons[i].text, style, 0, {}});
        }
        // A placeholder size; Layout sets the real one once the font can be measured.
        m_template.rect = {0, 0, 100, 50};
        m_template.fontFace = kDefaultDialogFace;
        m_template.pointSize = 9;
        m_template.caption = m_caption.GetString();
        m_template.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
        m_template.items = m_items;
        InitModalIndirect(&m_template, owner);
    }

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        if (m_icon) SendDlgItemMessage(kIconId, STM_SETICON, reinterpret_cast<WPARAM>(m_icon));
        Layout();
        const int defIndex = DefaultIndex();
        SetDefID(static_cast<UINT>(m_buttons[static_cast<size_t>(defIndex)].id));
        GotoDlgCtrl(GetDlgItem(m_buttons[static_cast<size_t>(defIndex)].id));
        // Without Cancel, Yes/No and Abort/Retry/Ignore must be answered: the close box is off.
        if (!HasCancel() && (m_type & MB_TYPEMASK) != MB_OK) {
            if (CWindowManager* wm = CWindowManager::Current()) wm->EnableCloseCommand(m_hWnd, false);
        }
        // FALSE keeps the focus set by GotoDlgCtrl; TRUE would let the dialog code choose the
        // first control.
        return FALSE;
    }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        const int id = LOWORD(wParam);
        if (HIWORD(wParam) != BN_CLICKED) return CDialog::OnCommand(wParam, lParam);
        if (id == IDCANCEL && !HasCancel()) {
            // Esc and the close box: an OK box takes them as OK; the others have nothing to answer.
            if ((m_type & MB_TYPEMASK) == MB_OK) EndDialog(IDOK);
            return TRUE;
        }
        for (const BoxButton& b : m_buttons) {
            if (b.id == id) {
                EndDialog(id);
                return TRUE;
            }
        }
        // Unknown ids stop here, so CDialog cannot close the box with an answer that has no
        // button.
        return TRUE;
    }

private:
    bool HasCancel() const {
        return std::any_of(m_buttons.begin(), m_buttons.end(), [](const BoxButton& b) { return b.id == IDCANCEL; });
    }

    int DefaultIndex() const {
        // MB_DEFBUTTON2 (0x100) gives 1. A number beyond the last button, such as MB_DEFBUTTON3 on
        // a Yes/No box, falls back to the first.
        const int index = static_cast<int>((m_type & MB_DEFMASK) >> 8);
        return index < static_cast<int>(m_buttons.size()) ? index : 0;
    }

    // Measures text, caption and buttons, takes the widest as the client width, then places the
    // controls and sizes the window. With an icon and text 16 pixels high, the content is 32 high,
    // the text starts at 12 + 8 = 20 and the buttons at 12 + 32 + 14 = 58.
    void Layout() {
        CDC dc;
        // Measuring must use the dialog's own font, or the text would not fit its control.
        dc.SelectObject(GetFont());
        CWindowManager* wm = CWindowManager::Current();
        const int workWidth = wm ? wm->Backend().GetWorkArea().Width() : 800;
        // Long texts wrap so that the whole box stays within five eighths of the screen.
        CRect frame(0, 0, 0, 0);
        ::AdjustWindowRectEx(&frame, GetStyle(), FALSE, GetExStyle());
        // With a width of 800 and an icon this is 500 - 24 - 44 = 432, less the frame. It never
        // drops below 100.
        const int maxText =
            std::max(100, workWidth * 5 / 8 - frame.Width() - 2 * kMargin - (m_icon ? kIconSize + kIconGap : 0));
        CRect text(0, 0, maxText, 0);
        // DT_CALCRECT draws nothing; it writes the size needed back into the rectangle. The flags
        // match the static control, where & is also shown as typed.
        dc.DrawText(m_text, &text, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
        // In dialog units, so the buttons grow with the font.
        CRect button(0, 0, 50, 14);
        MapDialogRect(&button);
        const int buttonCount = static_cast<int>(m_buttons.size());
        const int rowWidth = buttonCount * button.Width() + (buttonCount - 1) * kButtonGap;

        const int iconSpace = m_icon ? kIconSize + kIconGap : 0;
        const int contentHeight = std::max(text.Height(), m_icon ? kIconSize : 0);
        const int captionWidth = dc.GetTextExtent(m_caption).cx + 2 * kMetricCaption + 2 * kMargin;
        const int width = std::max({iconSpace + text.Width() + 2 * kMargin, rowWidth + 2 * kMargin, captionWidth});
        const int buttonTop = kMargin + contentHeight + kTextGap;
        const int height = buttonTop + button.Height() + kMargin;

        if (m_icon) GetDlgItem(kIconId)->MoveWindow(kMargin, kMargin, kIconSize, kIconSize);
        // A short text sits level with the middle of the icon.
        const int textTop = kMargin + (contentHeight - text.Height()) / 2;
        GetDlgItem(kTextId)->MoveWindow(kMargin + iconSpace, textTop, text.Width() + 1, text.Height());
        int x = (width - rowWidth) / 2;
        for (const BoxButton& b : m_buttons) {
            GetDlgItem(b.id)->MoveWindow(x, buttonTop, button.Width(), button.Height());
            x += button.Width() + kButtonGap;
        }
        // The sizes so far are for the client area; the frame and caption are added here. Centring
        // comes last because it depends on the final size.
        CRect window(0, 0, width, height);
        ::AdjustWindowRectEx(&window, GetStyle(), FALSE, GetExStyle());
        SetWindowPos(static_cast<const CWnd*>(nullptr), 0, 0, window.Width(), window.Height(),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        CenterWindow();
    }

    CString m_text;
    CString m_caption;
    UINT m_type;
    std::vector<BoxButton> m_buttons;
    HICON m_icon = nullptr;
    std::vector<DialogItem> m_items;
    DialogTemplate m_template;
};

CString AppName() {
    CWinApp* app = AfxGetApp();
    return app && !app->m_pszAppName.IsEmpty() ? app->m_pszAppName : CString("エラー");
}

} // namespace

// A null text becomes empty and a null caption becomes the application name. A scripted answer is
// returned as it is, without checking that the box has such a button.
int ShowMessageBox(CWnd* owner, const char* text, const char* caption, UINT type) {
    MessageBoxRecord record;
    record.text = text ? text : "";
    record.caption = caption ? CString(caption) : AppName();
    record.type = type;
    CWnd* safeOwner = GetSafeOwner(owner);
    record.owner = safeOwner ? safeOwner->m_hWnd : nullptr;
    if (!Script().empty()) {
        record.answer = Script().front();
        Script().pop_front();
    } else {
        CMessageBoxDialog box(owner, record.text, record.caption, type);
        record.answer = box.DoModal();
    }
    // Recorded after the answer is known, so a box opened while this one is still up comes earlier
    // in the list.
    Shown().push_back(record);
    return record.answer;
}

int AfxMessageBox(const char* text, UINT type, UINT helpId) {
    CWinApp* app = AfxGetApp();
    if (app) return app->DoMessageBox(text, type, helpId);
    return ShowMessageBox(nullptr, text, nullptr, type);
}

int AfxMessageBox(UINT textId, UINT type, UINT helpId) {
    CString text;
    LoadStringResource(textId, text);
    // A help id of -1 means that the string's own id is used.
    return AfxMessageBox(text, type, helpId == static_cast<UINT>(-1) ? textId : helpId);
}

int CWinApp::DoMessageBox(const char* prompt, UINT type, UINT) {
    CWnd* owner = m_pMsgBoxOwner;
    // The preset owner serves one box only. It is cleared before the box runs, so boxes opened
    // meanwhile choose their own.
    m_pMsgBoxOwner = nullptr;
    if (!owner) owner = CWnd::GetActiveWindow();
    if (!owner) owner = m_pMainWnd;
    // Only boxes without an icon get the default one; the two Retry types stay without.
    if ((type & MB_ICONMASK) == 0) {
        switch (type & MB_TYPEMASK) {
        case MB_OK:
        case MB_OKCANCEL:
        case MB_YESNOCANCEL:
        case MB_YESNO:
            type |= MB_ICONEXCLAMATION;
            break;
        default:
            break;
        }
    }
    return ShowMessageBox(owner, prompt, m_pszAppName.IsEmpty() ? nullptr : m_pszAppName.GetString(), type);
}

int CWnd::MessageBox(const char* text, const char* caption, UINT type) {
    return ShowMessageBox(this, text, caption, type);
}

// Adds to answers still waiting rather than replacing them.
void ScriptMessageBoxAnswers(std::initializer_list<int> answers) {
    for (int answer : answers)
        Script().push_back(answer);
}

void ClearMessageBoxScript() { Script().clear(); }

int ScriptedMessageBoxAnswersLeft() { return static_cast<int>(Script().size()); }

// This is the live list: another box may move its elements, so copy a record that must be kept.
const std::vector<MessageBoxRecord>& ShownMessageBoxes() { return Shown(); }

void ClearShownMessageBoxes() { Shown().clear(); }

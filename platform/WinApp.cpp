/*
 * Starts the program and runs its message loop. AfxWinMain sets up the back end and the window
 * manager, then drives the CWinApp object that entered itself in g_app. Run alternates idle work
 * with PumpMessage, which leaves the message in m_msgCur for IsIdleMessage and ExitInstance to
 * read. PumpUntilSet is a second loop over the same PumpMessage, run from inside a handler, so it
 * overwrites m_msgCur too. Methods that need the window manager ask for the current one and do
 * nothing or report failure when there is none.
 */
#include "platform/WinApp.h"

#include <cstdlib>
#include <cstring>

#include "platform/Backend.h"
#include "platform/DocTemplate.h"
#include "platform/StandardControls.h"
#include "platform/WindowManager.h"
#include "platform/Wnd.h"

namespace {

// Initialised at compile time, so a global application object can enter itself here before main
// without being reset later.
CWinApp* g_app = nullptr;

} // namespace

CWinApp* AfxGetApp() { return g_app; }

CWnd* AfxGetMainWnd() { return g_app ? g_app->m_pMainWnd : nullptr; }

CWinApp::CWinApp(const char* appName) : m_pszAppName(appName ? appName : "") { g_app = this; }

CWinApp::~CWinApp() {
    // Only the registered object clears the pointer; the end of an older one must not unregister
    // its successor.
    if (g_app == this) g_app = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

// The exit code is WM_QUIT's wParam. When the loop ended for another reason, or never ran, the
// last message is normally no WM_QUIT and the answer is 0.
int CWinApp::ExitInstance() { return static_cast<int>(m_msgCur.message == WM_QUIT ? m_msgCur.wParam : 0); }

// Asks for more after count 0 and stops at count 1, so the base takes two calls in a quiet spell.
BOOL CWinApp::OnIdle(LONG count) { return count < 1; }

BOOL CWinApp::IsIdleMessage(MSG* msg) {
    // Paints and a mouse that did not move change nothing that idle processing would redo.
    if (msg->message == WM_PAINT || msg->message == WM_NULL) return FALSE;
    if (msg->message == WM_MOUSEMOVE || msg->message == WM_NCMOUSEMOVE) {
        // Message and position must both repeat: moving from the client area to the frame changes
        // the message and counts as a real move.
        if (msg->message == m_lastMoveMessage && msg->pt == m_lastMovePt) return FALSE;
        m_lastMovePt = msg->pt;
        m_lastMoveMessage = msg->message;
    }
    return TRUE;
}

BOOL CWinApp::PreTranslateMessage(MSG* msg) {
    CWindowManager* wm = CWindowManager::Current();
    if (!wm) return FALSE;
    HWND top = wm->GetTopLevel(msg->hwnd);
    for (HWND h = msg->hwnd; h; h = wm->GetParent(h)) {
        CWnd* wnd = wm->FromHandle(h);
        if (wnd && wnd->PreTranslateMessage(msg)) return TRUE;
        // The walk ends at the top-level window even if GetParent would lead further.
        if (h == top) break;
    }
    // A pop-up frame or a modeless window: the main window's accelerators still apply.
    if (m_pMainWnd && m_pMainWnd->m_hWnd && top && top != m_pMainWnd->m_hWnd && wm->IsWindow(m_pMainWnd->m_hWnd))
        return m_pMainWnd->PreTranslateMessage(msg);
    return FALSE;
}

BEGIN_COMMAND_MAP(CWinApp, CCmdTarget)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
END_COMMAND_MAP()

void CWinApp::OnAppExit() {
    if (m_pMainWnd && m_pMainWnd->m_hWnd) m_pMainWnd->SendMessage(WM_CLOSE);
}

BOOL CWinApp::PumpMessage() {
    CWindowManager* wm = CWindowManager::Current();
    if (!wm) return FALSE;
    MSG msg;
    CWindowManager::GetResult got = wm->GetMessage(msg, true);
    // Stored before the result is tested, because callers read WM_QUIT's code from m_msgCur after
    // the answer FALSE.
    m_msgCur = msg;
    if (got != CWindowManager::GetResult::Message) return FALSE;
    if (!PreTranslateMessage(&m_msgCur)) wm->DispatchMessage(m_msgCur);
    return TRUE;
}

BOOL CWinApp::IsMessageWaiting() {
    CWindowManager* wm = CWindowManager::Current();
    return wm && wm->IsMessageWaiting();
}

BOOL CWinApp::WaitForWork() {
    CWindowManager* wm = CWindowManager::Current();
    if (!wm) return FALSE;
    if (wm->IsMessageWaiting()) return TRUE;
    // Presented before sleeping; otherwise finished drawing would stay unseen until the next
    // event.
    wm->Present();
    if (!wm->Backend().WaitEvent(wm->Timers().NextDue())) return FALSE;
    return TRUE;
}

int CWinApp::Run() {
    CWindowManager* wm = CWindowManager::Current();
    if (!wm) return ExitInstance();
    bool idle = true;
    LONG count = 0;
    for (;;) {
        // A message cuts the idle round short but keeps idle and count. If OnIdle(0) wanted more
        // and the message is no idle message, the next call is OnIdle(1); an idle message starts
        // again at 0.
        while (idle && !wm->IsMessageWaiting()) {
            if (!OnIdle(count++)) idle = false;
        }
        // Pumps at least once, even with an empty queue: with idle work finished, PumpMessage is
        // where the loop sleeps.
        do {
            if (!PumpMessage()) return ExitInstance();
            if (IsIdleMessage(&m_msgCur)) {
                idle = true;
                count = 0;
            }
        } while (wm->IsMessageWaiting());
    }
}

// The flag is tested after the waiting messages and one idle round, so even a flag set beforehand
// gets one full pass.
int CWinApp::PumpUntilSet(const volatile int& flag) {
    CWindowManager* wm = CWindowManager::Current();
    if (!wm) return -1;
    for (;;) {
        while (wm->IsMessageWaiting()) {
            if (!PumpMessage()) {
                // PumpMessage also answers FALSE when there was no message to get; only a real
                // quit request is passed on.
                if (m_msgCur.message != WM_QUIT) return -1;
                // Left for the outer loop, which ends the program.
                wm->PostQuitMessage(static_cast<int>(m_msgCur.wParam));
                return 0;
            }
        }
        for (LONG n = 0; OnIdle(n); ++n) {}
        if (flag) return 1;
        // Only a message, a timer or idle work can set the flag, so wait for one instead of spinning.
        if (!WaitForWork()) return -1;
    }
}

void CWinApp::AddDocTemplate(CDocTemplate* docTemplate) {
    // Ownership passes to a unique_ptr, so the template must come from new and be added just once.
    // Null is ignored.
    if (docTemplate) m_templates.emplace_back(docTemplate);
}

CDocTemplate* CWinApp::GetFirstDocTemplate() const { return m_templates.empty() ? nullptr : m_templates.front().get(); }

void CWinApp::OnFileNew() {
    if (CDocTemplate* t = GetFirstDocTemplate()) t->OpenDocumentFile(nullptr);
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) {
    // Switches are the game's own business; only a bare word names a file.
    info.m_nShellCommand = CCommandLineInfo::FileNew;
    info.m_strFileName.Empty();
    CString line = m_lpCmdLine;
    line.Trim();
    if (!line.IsEmpty() && line[0] != '-' && line[0] != '/') {
        info.m_nShellCommand = CCommandLineInfo::FileOpen;
        // The whole trimmed line is the name, so two arguments "my" and "file" open "my file".
        info.m_strFileName = line;
    }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& info) {
    switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        OnFileNew();
        // OnFileNew returns nothing, so success is judged by whether a main window exists
        // afterwards.
        return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen: {
        CDocTemplate* t = GetFirstDocTemplate();
        return t && t->OpenDocumentFile(info.m_strFileName) != nullptr;
    }
    default:
        return TRUE;
    }
}

void CWinApp::BeginWaitCursor() {
    if (CWindowManager* wm = CWindowManager::Current()) wm->BeginWaitCursor();
}

void CWinApp::EndWaitCursor() {
    if (CWindowManager* wm = CWindowManager::Current()) wm->EndWaitCursor();
}

void CWinApp::RestoreWaitCursor() {
    CWindowManager* wm = CWindowManager::Current();
    if (wm && wm->IsWaitCursor()) {
        // The pair applies the wait cursor again without leaving an extra begin for the caller to
        // balance.
        wm->EndWaitCursor();
        wm->BeginWaitCursor();
    }
}

void CWinApp::SetCommandLine(int argc, char** argv) {
    CString line;
    for (int i = 1; i < argc; ++i) {
        if (!argv[i]) continue;
        if (!line.IsEmpty()) line += ' ';
        line += argv[i];
    }
    m_lpCmdLine = line;
}

int AfxWinMain(int argc, char** argv) {
    CWinApp* app = AfxGetApp();
    if (!app) return 1;
    bool headless = false;
    if (const char* video = std::getenv("TAMREL_VIDEO"); video && std::strcmp(video, "headless") == 0) headless = true;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && argv[i] && std::strcmp(argv[i], "--headless") == 0) {
            headless = true;
            continue;
        }
        args.push_back(argv[i]);
    }
    std::unique_ptr<IBackend> backend = CreateBackend(headless);
    if (!backend) return 1;
    // Declared after the back end, so it is destroyed first, while the back end it works on still
    // exists. It must also exist before InitInstance, which may create windows.
    CWindowManager wm(*backend);
    RegisterStandardControls();
    app->SetCommandLine(static_cast<int>(args.size()), args.data());
    if (!app->InitInstance()) return app->ExitInstance();
    return app->Run();
}

BOOL CDeferredPost::Set(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_pending) return FALSE;
    m_pending = true;
    m_msg = MSG{};
    m_msg.hwnd = hwnd;
    m_msg.message = message;
    m_msg.wParam = wParam;
    m_msg.lParam = lParam;
    return TRUE;
}

BOOL CDeferredPost::Flush() {
    if (!m_pending) return FALSE;
    // Cleared whether the message is posted or dropped, so a window that died does not block the
    // next Set.
    m_pending = false;
    if (::IsWindow(m_msg.hwnd)) ::PostMessage(m_msg.hwnd, m_msg.message, m_msg.wParam, m_msg.lParam);
    return TRUE;
}

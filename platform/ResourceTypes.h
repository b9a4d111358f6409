#pragma once
// The program's resources as C++ tables: dialog templates, menus, accelerator tables, string
// tables and small pictures (icons), each found by its numeric id. The tables are constant data
// written as aggregates (see resources/), registered once at start-up in one process-wide
// registry; the registry keeps pointers, so a registered table must live as long as the program
// (static storage). Registering an id again replaces the earlier entry.
//
//     constexpr DialogItem kAboutItems[] = {
//         {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, {158, 136, 50, 14}},
//     };
//     constexpr DialogTemplate kAbout{100, {0, 0, 215, 157}, "ＭＳ 明朝", 12, "バージョン情報",
//                                     DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, kAboutItems};
//     RegisterDialogTemplate(kAbout);
//
// Texts are CP932 bytes like every game string.
#include <span>

#include "platform/Types.h"
#include "platform/WinTypes.h"

class CString;
class CBitmap;

// A small picture shown by icon statics and message boxes: a bitmap drawn as it is, without
// transparency (our icons are opaque squares painted on the dialog colour).
using HICON = CBitmap*;

// ---- dialog templates

// Dialog styles beyond the window styles (constants, so that they combine with the WS_ ones).
inline constexpr DWORD DS_ABSALIGN = 0x0001; // x, y are desktop coordinates and the dialog is not centred
inline constexpr DWORD DS_SETFONT = 0x0040;
inline constexpr DWORD DS_MODALFRAME = 0x0080;
inline constexpr DWORD DS_CONTROL = 0x0400;
inline constexpr DWORD DS_CENTER = 0x0800;

// A rectangle in dialog units: left, top, width, height.
struct DluRect {
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
};

struct DialogItem {
    UINT id = 0;
    const char* className = nullptr; // WC_BUTTON, WC_STATIC, … (ControlDefs.h)
    const char* text = nullptr;      // null: none; icon statics name their icon "#1527"
    DWORD style = 0;                 // WS_CHILD | WS_VISIBLE are implied
    DWORD exStyle = 0;
    DluRect rect = {};
};

// x, y place the dialog relative to its owner's client area (the desktop with DS_ABSALIGN); a
// dialog that does not move itself in OnInitDialog is centred on its owner all the same, unless
// DS_ABSALIGN. cx, cy are the client area's size.
struct DialogTemplate {
    UINT id = 0;
    DluRect rect = {};
    const char* fontFace = nullptr; // null: "ＭＳ ゴシック"
    int pointSize = 9;
    const char* caption = nullptr; // null: no caption text
    DWORD style = 0;
    DWORD exStyle = 0;
    std::span<const DialogItem> items = {};
};

// Registering a template again replaces it by itself: callers may register on every use.
void RegisterDialogTemplate(const DialogTemplate& dialog);
void RegisterDialogTemplates(std::span<const DialogTemplate> dialogs);
const DialogTemplate* FindDialogTemplate(UINT id);

// ---- menus

// Menu item flags (also the flags of the menu functions in the menu layer).
enum : UINT {
    MF_STRING = 0x0000,
    MF_ENABLED = 0x0000,
    MF_UNCHECKED = 0x0000,
    MF_BYCOMMAND = 0x0000,
    MF_GRAYED = 0x0001,
    MF_DISABLED = 0x0002,
    MF_CHECKED = 0x0008,
    MF_POPUP = 0x0010,
    MF_BYPOSITION = 0x0400,
    MF_SEPARATOR = 0x0800,
};

// One item: a command (id, text with an "&" mnemonic), a separator, or a pop-up with sub-items.
// A menu bar's items may be commands too ("フェイズ終了(&E)").
struct MenuItemResource {
    UINT flags = MF_STRING;
    UINT id = 0;
    const char* text = nullptr;
    std::span<const MenuItemResource> items = {}; // MF_POPUP only
};

struct MenuResource {
    UINT id = 0;
    std::span<const MenuItemResource> items = {}; // the bar, or the pop-ups of a context menu
};

void RegisterMenuResource(const MenuResource& menu);
const MenuResource* FindMenuResource(UINT id);

// ---- accelerators

enum : BYTE { FVIRTKEY = 0x01, FNOINVERT = 0x02, FSHIFT = 0x04, FCONTROL = 0x08, FALT = 0x10 };

struct AccelEntry {
    BYTE flags = FVIRTKEY;
    WORD key = 0; // a virtual key with FVIRTKEY, else a character
    WORD command = 0;
};

struct AcceleratorTable {
    UINT id = 0;
    std::span<const AccelEntry> entries = {};
};

void RegisterAcceleratorTable(const AcceleratorTable& table);
const AcceleratorTable* FindAcceleratorTable(UINT id);

// ---- strings

struct StringResource {
    UINT id = 0;
    const char* text = nullptr;
};

// Adds (or replaces) every string of the table.
void RegisterStringTable(std::span<const StringResource> strings);
// FALSE, and an empty text, when the id is unknown.
BOOL LoadStringResource(UINT id, CString& text);

// ---- icons

// The registry does not own the picture; it must outlive its use.
void RegisterIconResource(UINT id, HICON icon);
HICON FindIconResource(UINT id);
// A resource name as dialog templates write it: "#1527" gives 1527; anything else 0.
UINT ResourceIdFromName(const char* name);

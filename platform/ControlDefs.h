/*
 * Declares constants and plain records only; the one thing that runs is the records' default
 * initialisers. The numbers form a contract between a control and its owner, carried in style
 * words, message numbers, notification codes and record fields. Each control class reuses the same
 * low values, so a style or a notification code means something only together with the class it
 * belongs to: style 0x0001 is BS_DEFPUSHBUTTON on a button, SS_CENTER on a static, LBS_NOTIFY on a
 * list box and CBS_SIMPLE on a combo box.
 */
#pragma once
// What the standard controls and their owners agree on: class names, styles, messages,
// notifications and the owner-draw records, with the classic numbering so that codes kept in
// tables and templates keep their meaning.
//
// Conventions every control follows:
// - Notifications go to the parent as WM_COMMAND, wParam = MAKEWPARAM(control id, code),
//   lParam = the control's HWND (reinterpret_cast<LPARAM>), or as WM_NOTIFY with an NMHDR.
// - Before painting, a control sends its parent WM_CTLCOLOR<kind> with wParam = the CDC* it paints
//   with and lParam = its HWND; the answer is an HBRUSH (a CBrush*) for the background, or 0 for
//   the control's own colours; the text and background colours the parent set in the DC are used.
// - Owner-drawn controls send WM_MEASUREITEM / WM_DRAWITEM to the parent with the records below.
// - Keys: a dialog asks WM_GETDLGCODE to learn which keys a control wants for itself.
#include <cstdint>

#include "platform/Geometry.h"
#include "platform/Types.h"
#include "platform/WinTypes.h"

// A forward declaration is enough, because DRAWITEMSTRUCT holds only a pointer to a CDC.
class CDC;

// ---- class names
inline constexpr const char* WC_BUTTON = "Button";
inline constexpr const char* WC_EDIT = "Edit";
inline constexpr const char* WC_STATIC = "Static";
inline constexpr const char* WC_LISTBOX = "ListBox";
inline constexpr const char* WC_COMBOBOX = "ComboBox";
// One letter away from ComboBox: this is the class of the list that a combo box drops down.
inline constexpr const char* WC_COMBOLBOX = "ComboLBox";
inline constexpr const char* WC_SCROLLBAR = "ScrollBar";
inline constexpr const char* UPDOWN_CLASS = "msctls_updown32";
inline constexpr const char* WC_LISTVIEW = "SysListView32";
inline constexpr const char* WC_HEADER = "SysHeader32";
inline constexpr const char* WC_TREEVIEW = "SysTreeView32";

// ---- dialog codes (WM_GETDLGCODE)
enum : UINT {
    // These are bits to be combined in one answer: a control that wants arrows and characters
    // returns 0x0081.
    DLGC_WANTARROWS = 0x0001,
    DLGC_WANTTAB = 0x0002,
    DLGC_WANTALLKEYS = 0x0004,
    // Shares its value with DLGC_WANTALLKEYS, so whoever reads the answer cannot tell the two
    // apart.
    DLGC_WANTMESSAGE = 0x0004,
    DLGC_HASSETSEL = 0x0008,
    DLGC_DEFPUSHBUTTON = 0x0010,
    DLGC_UNDEFPUSHBUTTON = 0x0020,
    DLGC_RADIOBUTTON = 0x0040,
    DLGC_WANTCHARS = 0x0080,
    DLGC_STATIC = 0x0100,
    DLGC_BUTTON = 0x2000,
};
// Numbers from WM_USER up are private to a window class, so send these only to a window known to
// be a dialog.
enum : UINT { DM_GETDEFID = WM_USER + 0, DM_SETDEFID = WM_USER + 1 };
// Sits in the high word of the DM_GETDEFID answer with the id in the low word, so id 1 comes back
// as 0x534B0001 and an answer of 0 means there is no default button.
constexpr UINT DC_HASDEFID = 0x534B;

// ---- buttons
// Constants rather than an enumeration, so that they combine with the WS_ styles in templates.
inline constexpr DWORD BS_PUSHBUTTON = 0x0000;
// The kinds up to BS_OWNERDRAW are numbers, not bits. Mask with BS_TYPEMASK and compare for
// equality: testing the BS_CHECKBOX bit alone would also accept BS_AUTOCHECKBOX (3), BS_AUTO3STATE
// (6), BS_GROUPBOX (7) and BS_OWNERDRAW (0x0B).
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;
inline constexpr DWORD BS_CHECKBOX = 0x0002;
inline constexpr DWORD BS_AUTOCHECKBOX = 0x0003;
inline constexpr DWORD BS_RADIOBUTTON = 0x0004;
inline constexpr DWORD BS_3STATE = 0x0005;
inline constexpr DWORD BS_AUTO3STATE = 0x0006;
inline constexpr DWORD BS_GROUPBOX = 0x0007;
inline constexpr DWORD BS_USERBUTTON = 0x0008;
inline constexpr DWORD BS_AUTORADIOBUTTON = 0x0009;
inline constexpr DWORD BS_OWNERDRAW = 0x000B;
inline constexpr DWORD BS_TYPEMASK = 0x000F;
inline constexpr DWORD BS_LEFTTEXT = 0x0020;
inline constexpr DWORD BS_ICON = 0x0040;
inline constexpr DWORD BS_BITMAP = 0x0080;
inline constexpr DWORD BS_LEFT = 0x0100;
inline constexpr DWORD BS_RIGHT = 0x0200;
// Equals BS_LEFT | BS_RIGHT, so mask with BS_CENTER and compare; a test of the BS_LEFT bit alone
// is also true for centred text.
inline constexpr DWORD BS_CENTER = 0x0300;
inline constexpr DWORD BS_TOP = 0x0400;
inline constexpr DWORD BS_BOTTOM = 0x0800;
// Built like BS_CENTER, from BS_TOP | BS_BOTTOM, and needs the same masked comparison.
inline constexpr DWORD BS_VCENTER = 0x0C00;
inline constexpr DWORD BS_PUSHLIKE = 0x1000;
inline constexpr DWORD BS_MULTILINE = 0x2000;
inline constexpr DWORD BS_NOTIFY = 0x4000;
inline constexpr DWORD BS_FLAT = 0x8000;
enum : UINT {
    BM_GETCHECK = 0x00F0,
    BM_SETCHECK = 0x00F1,
    BM_GETSTATE = 0x00F2,
    BM_SETSTATE = 0x00F3,
    BM_SETSTYLE = 0x00F4,
    BM_CLICK = 0x00F5,
    BM_GETIMAGE = 0x00F6,
    BM_SETIMAGE = 0x00F7,
};
// The low two bits hold one check state from 0 to 2, while pushed and focus are separate flags
// above them. A checked button with the focus reads 9, so mask with 3 before comparing with
// BST_CHECKED.
enum : int { BST_UNCHECKED = 0, BST_CHECKED = 1, BST_INDETERMINATE = 2, BST_PUSHED = 4, BST_FOCUS = 8 };
// BN_CLICKED is 0, so a click's wParam is just the control id, the same as a menu command with
// that id; the HWND in lParam tells them apart.
enum : int { BN_CLICKED = 0, BN_PAINT = 1, BN_DISABLE = 4, BN_DOUBLECLICKED = 5, BN_SETFOCUS = 6, BN_KILLFOCUS = 7 };

// ---- statics
inline constexpr DWORD SS_LEFT = 0x0000;
inline constexpr DWORD SS_CENTER = 0x0001;
inline constexpr DWORD SS_RIGHT = 0x0002;
inline constexpr DWORD SS_ICON = 0x0003;
inline constexpr DWORD SS_BLACKRECT = 0x0004;
inline constexpr DWORD SS_GRAYRECT = 0x0005;
inline constexpr DWORD SS_WHITERECT = 0x0006;
inline constexpr DWORD SS_BLACKFRAME = 0x0007;
inline constexpr DWORD SS_GRAYFRAME = 0x0008;
inline constexpr DWORD SS_WHITEFRAME = 0x0009;
inline constexpr DWORD SS_SIMPLE = 0x000B;
inline constexpr DWORD SS_LEFTNOWORDWRAP = 0x000C;
inline constexpr DWORD SS_OWNERDRAW = 0x000D;
inline constexpr DWORD SS_BITMAP = 0x000E;
inline constexpr DWORD SS_ETCHEDHORZ = 0x0010;
inline constexpr DWORD SS_ETCHEDVERT = 0x0011;
inline constexpr DWORD SS_ETCHEDFRAME = 0x0012;
// Five bits wide, because the etched kinds go past 0x000F. With the four-bit BS_TYPEMASK,
// SS_ETCHEDVERT (0x0011) would read as SS_CENTER (0x0001).
inline constexpr DWORD SS_TYPEMASK = 0x001F;
inline constexpr DWORD SS_NOPREFIX = 0x0080;
inline constexpr DWORD SS_NOTIFY = 0x0100;
inline constexpr DWORD SS_CENTERIMAGE = 0x0200;
inline constexpr DWORD SS_SUNKEN = 0x1000;
enum : UINT { STM_SETICON = 0x0170, STM_GETICON = 0x0171, STM_SETIMAGE = 0x0172, STM_GETIMAGE = 0x0173 };
enum : UINT { IMAGE_BITMAP = 0, IMAGE_ICON = 1 };
enum : int { STN_CLICKED = 0, STN_DBLCLK = 1 };

// ---- edits
constexpr DWORD ES_LEFT = 0x0000;
// Unlike the button and static kinds, the edit styles are single bits that can be tested one by
// one. ES_LEFT is 0, so left alignment shows only as the absence of ES_CENTER and ES_RIGHT.
constexpr DWORD ES_CENTER = 0x0001;
constexpr DWORD ES_RIGHT = 0x0002;
constexpr DWORD ES_MULTILINE = 0x0004;
constexpr DWORD ES_UPPERCASE = 0x0008;
constexpr DWORD ES_LOWERCASE = 0x0010;
constexpr DWORD ES_PASSWORD = 0x0020;
constexpr DWORD ES_AUTOVSCROLL = 0x0040;
constexpr DWORD ES_AUTOHSCROLL = 0x0080;
constexpr DWORD ES_NOHIDESEL = 0x0100;
constexpr DWORD ES_READONLY = 0x0800;
constexpr DWORD ES_WANTRETURN = 0x1000;
constexpr DWORD ES_NUMBER = 0x2000;
enum : UINT {
    EM_GETSEL = 0x00B0,
    EM_SETSEL = 0x00B1,
    EM_GETRECT = 0x00B2,
    EM_SETRECT = 0x00B3,
    EM_SCROLLCARET = 0x00B7,
    EM_GETMODIFY = 0x00B8,
    EM_SETMODIFY = 0x00B9,
    EM_GETLINECOUNT = 0x00BA,
    EM_REPLACESEL = 0x00C2,
    EM_GETLINE = 0x00C4,
    EM_LIMITTEXT = 0x00C5,
    // The same number under a second name; a switch that lists both as cases does not compile.
    EM_SETLIMITTEXT = EM_LIMITTEXT,
    EM_CANUNDO = 0x00C6,
    EM_UNDO = 0x00C7,
    EM_SETREADONLY = 0x00CF,
    EM_GETLIMITTEXT = 0x00D5,
    EM_SETMARGINS = 0x00D3,
    EM_GETMARGINS = 0x00D4,
};
// Passed with EM_SETMARGINS to say which of the two margins in lParam to apply, left in the low
// word and right in the high word.
enum : UINT { EC_LEFTMARGIN = 0x0001, EC_RIGHTMARGIN = 0x0002 };
enum : int {
    EN_SETFOCUS = 0x0100,
    EN_KILLFOCUS = 0x0200,
    EN_CHANGE = 0x0300,
    EN_UPDATE = 0x0400,
    EN_ERRSPACE = 0x0500,
    EN_MAXTEXT = 0x0501,
    EN_HSCROLL = 0x0601,
    EN_VSCROLL = 0x0602,
};

// ---- list boxes
constexpr DWORD LBS_NOTIFY = 0x0001;
constexpr DWORD LBS_SORT = 0x0002;
constexpr DWORD LBS_NOREDRAW = 0x0004;
constexpr DWORD LBS_MULTIPLESEL = 0x0008;
constexpr DWORD LBS_OWNERDRAWFIXED = 0x0010;
constexpr DWORD LBS_OWNERDRAWVARIABLE = 0x0020;
constexpr DWORD LBS_HASSTRINGS = 0x0040;
constexpr DWORD LBS_USETABSTOPS = 0x0080;
constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x0100;
constexpr DWORD LBS_MULTICOLUMN = 0x0200;
constexpr DWORD LBS_WANTKEYBOARDINPUT = 0x0400;
constexpr DWORD LBS_EXTENDEDSEL = 0x0800;
constexpr DWORD LBS_DISABLENOSCROLL = 0x1000;
constexpr DWORD LBS_NODATA = 0x2000;
constexpr DWORD LBS_NOSEL = 0x4000;
// Includes WS_ bits, so it is a style to create with, not a mask to test: style & LBS_STANDARD is
// nonzero for any window that merely has a border.
constexpr DWORD LBS_STANDARD = LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER;
enum : UINT {
    LB_ADDSTRING = 0x0180,
    LB_INSERTSTRING = 0x0181,
    LB_DELETESTRING = 0x0182,
    LB_SELITEMRANGEEX = 0x0183,
    LB_RESETCONTENT = 0x0184,
    LB_SETSEL = 0x0185,
    LB_SETCURSEL = 0x0186,
    LB_GETSEL = 0x0187,
    LB_GETCURSEL = 0x0188,
    LB_GETTEXT = 0x0189,
    LB_GETTEXTLEN = 0x018A,
    LB_GETCOUNT = 0x018B,
    LB_SELECTSTRING = 0x018C,
    LB_DIR = 0x018D,
    LB_GETTOPINDEX = 0x018E,
    LB_FINDSTRING = 0x018F,
    LB_GETSELCOUNT = 0x0190,
    LB_GETSELITEMS = 0x0191,
    LB_SETTABSTOPS = 0x0192,
    LB_GETHORIZONTALEXTENT = 0x0193,
    LB_SETHORIZONTALEXTENT = 0x0194,
    LB_SETCOLUMNWIDTH = 0x0195,
    LB_ADDFILE = 0x0196,
    LB_SETTOPINDEX = 0x0197,
    LB_GETITEMRECT = 0x0198,
    LB_GETITEMDATA = 0x0199,
    LB_SETITEMDATA = 0x019A,
    LB_SELITEMRANGE = 0x019B,
    LB_SETANCHORINDEX = 0x019C,
    LB_GETANCHORINDEX = 0x019D,
    LB_SETCARETINDEX = 0x019E,
    LB_GETCARETINDEX = 0x019F,
    LB_SETITEMHEIGHT = 0x01A0,
    LB_GETITEMHEIGHT = 0x01A1,
    LB_FINDSTRINGEXACT = 0x01A2,
    LB_SETLOCALE = 0x01A5,
    LB_GETLOCALE = 0x01A6,
    LB_SETCOUNT = 0x01A7,
    LB_INITSTORAGE = 0x01A8,
    LB_ITEMFROMPOINT = 0x01A9,
};
// Success and the first item's index are both 0, and errors are negative. Test a returned index
// with < 0, never for zero.
constexpr int LB_OKAY = 0;
constexpr int LB_ERR = -1;
constexpr int LB_ERRSPACE = -2;
enum : int {
    // A negative code travels in the 16-bit high word of wParam, where -2 becomes 0xFFFE. The
    // receiver has to sign-extend that word before comparing.
    LBN_ERRSPACE = -2,
    LBN_SELCHANGE = 1,
    LBN_DBLCLK = 2,
    LBN_SELCANCEL = 3,
    LBN_SETFOCUS = 4,
    LBN_KILLFOCUS = 5
};
// These go from the list to its owner, not to the list, hence the WM_ names among the LB_
// messages.
enum : UINT { WM_VKEYTOITEM = 0x002E, WM_CHARTOITEM = 0x002F, WM_COMPAREITEM = 0x0039, WM_DELETEITEM = 0x002D };

// ---- combo boxes
constexpr DWORD CBS_SIMPLE = 0x0001;
constexpr DWORD CBS_DROPDOWN = 0x0002;
// Equals CBS_SIMPLE | CBS_DROPDOWN, so the three kinds are numbers: mask with CBS_DROPDOWNLIST and
// compare, or a drop-down list passes for either of the others.
constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
// The two owner-draw bits match their LBS_ counterparts, but the styles after them do not:
// CBS_HASSTRINGS (0x0200) is LBS_MULTICOLUMN in a list box. Translate styles by name when handing
// them from a combo box to a list.
constexpr DWORD CBS_OWNERDRAWFIXED = 0x0010;
constexpr DWORD CBS_OWNERDRAWVARIABLE = 0x0020;
constexpr DWORD CBS_AUTOHSCROLL = 0x0040;
constexpr DWORD CBS_OEMCONVERT = 0x0080;
constexpr DWORD CBS_SORT = 0x0100;
constexpr DWORD CBS_HASSTRINGS = 0x0200;
constexpr DWORD CBS_NOINTEGRALHEIGHT = 0x0400;
constexpr DWORD CBS_DISABLENOSCROLL = 0x0800;
enum : UINT {
    CB_GETEDITSEL = 0x0140,
    CB_LIMITTEXT = 0x0141,
    CB_SETEDITSEL = 0x0142,
    CB_ADDSTRING = 0x0143,
    CB_DELETESTRING = 0x0144,
    CB_DIR = 0x0145,
    CB_GETCOUNT = 0x0146,
    CB_GETCURSEL = 0x0147,
    CB_GETLBTEXT = 0x0148,
    CB_GETLBTEXTLEN = 0x0149,
    CB_INSERTSTRING = 0x014A,
    CB_RESETCONTENT = 0x014B,
    CB_FINDSTRING = 0x014C,
    CB_SELECTSTRING = 0x014D,
    CB_SETCURSEL = 0x014E,
    CB_SHOWDROPDOWN = 0x014F,
    CB_GETITEMDATA = 0x0150,
    CB_SETITEMDATA = 0x0151,
    CB_GETDROPPEDCONTROLRECT = 0x0152,
    CB_SETITEMHEIGHT = 0x0153,
    CB_GETITEMHEIGHT = 0x0154,
    CB_SETEXTENDEDUI = 0x0155,
    CB_GETEXTENDEDUI = 0x0156,
    CB_GETDROPPEDSTATE = 0x0157,
    CB_FINDSTRINGEXACT = 0x0158,
    CB_SETDROPPEDWIDTH = 0x0160,
    CB_GETDROPPEDWIDTH = 0x015F,
};
// Follows the LB_ results: 0 is also a valid first index, and only negative values are failures.
constexpr int CB_OKAY = 0;
constexpr int CB_ERR = -1;
constexpr int CB_ERRSPACE = -2;
enum : int {
    // Equals CB_ERR, not CB_ERRSPACE, and differs from LBN_ERRSPACE. The focus codes are shifted
    // against the list box too: 4 is CBN_KILLFOCUS here but LBN_SETFOCUS there, so a handler must
    // know which class sent the code.
    CBN_ERRSPACE = -1,
    CBN_SELCHANGE = 1,
    CBN_DBLCLK = 2,
    CBN_SETFOCUS = 3,
    CBN_KILLFOCUS = 4,
    CBN_EDITCHANGE = 5,
    CBN_EDITUPDATE = 6,
    CBN_DROPDOWN = 7,
    CBN_CLOSEUP = 8,
    CBN_SELENDOK = 9,
    CBN_SELENDCANCEL = 10,
};

// ---- owner drawing
enum : UINT { ODT_MENU = 1, ODT_LISTBOX = 2, ODT_COMBOBOX = 3, ODT_BUTTON = 4, ODT_STATIC = 5 };
// Says why drawing is requested, while the ODS_ bits describe how the item should look now. Both
// are bit sets: a selected item with the focus has state 0x0011.
enum : UINT { ODA_DRAWENTIRE = 0x0001, ODA_SELECT = 0x0002, ODA_FOCUS = 0x0004 };
enum : UINT {
    ODS_SELECTED = 0x0001,
    ODS_GRAYED = 0x0002,
    ODS_DISABLED = 0x0004,
    ODS_CHECKED = 0x0008,
    ODS_FOCUS = 0x0010,
    ODS_DEFAULT = 0x0020,
    // Marks the combo box's own selection field, as opposed to a row in its dropped list.
    ODS_COMBOBOXEDIT = 0x1000,
    ODS_HOTLIGHT = 0x0040,
    ODS_INACTIVE = 0x0080,
    ODS_NOACCEL = 0x0100,
    ODS_NOFOCUSRECT = 0x0200,
};

// Everything starts at zero or null, so a sender sets only the fields that apply to its kind of
// control.
struct DRAWITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    // The field is unsigned, so the -1 marker is the largest UINT and a < 0 test never catches it.
    // Compare with (UINT)-1 before using the value as an index.
    UINT itemID = 0; // (UINT)-1 for an empty list's focus rectangle
    UINT itemAction = 0;
    UINT itemState = 0;
    HWND hwndItem = nullptr;
    CDC* hDC = nullptr; // the DC to draw with, clipped to the control
    CRect rcItem;
    // Wide enough to hold a pointer, so an owner can attach its own object to an item.
    std::uintptr_t itemData = 0;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;

// Travels both ways: the control fills in the type, id and item, and the parent writes its answer
// into itemWidth and itemHeight. It carries no HWND, so the parent recognises the control by
// CtlID.
struct MEASUREITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemWidth = 0;
    UINT itemHeight = 0;
    std::uintptr_t itemData = 0;
};
using LPMEASUREITEMSTRUCT = MEASUREITEMSTRUCT*;

// ---- WM_NOTIFY
struct NMHDR {
    // SendControlNotify overwrites all three fields, so its callers pass the code as an argument
    // and need only fill in what follows the header in a larger record.
    HWND hwndFrom = nullptr;
    std::uintptr_t idFrom = 0;
    // Signed, so the negative NM_ codes compare directly without a cast.
    int code = 0;
};
using LPNMHDR = NMHDR*;
// The common codes count down from NM_FIRST, so NM_CLICK is -2 and NM_HOVER is -13. The numbering
// skips -9 to -11, so do not derive a code from its position in the list.
enum : int {
    NM_FIRST = 0,
    NM_OUTOFMEMORY = NM_FIRST - 1,
    NM_CLICK = NM_FIRST - 2,
    NM_DBLCLK = NM_FIRST - 3,
    NM_RETURN = NM_FIRST - 4,
    NM_RCLICK = NM_FIRST - 5,
    NM_RDBLCLK = NM_FIRST - 6,
    NM_SETFOCUS = NM_FIRST - 7,
    NM_KILLFOCUS = NM_FIRST - 8,
    NM_CUSTOMDRAW = NM_FIRST - 12,
    NM_HOVER = NM_FIRST - 13,
};

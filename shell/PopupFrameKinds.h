#pragma once
// The pop-up frames that are opened once and afterwards only brought forward: the developer
// editors, the overviews, the data sheets of one object, the history sheets and the battle
// history. One table gives every kind its slot in the main frame, its title, the command that
// opens it and the setting its view gets before its set-up; the frame and view classes are
// installed by the code that owns them. A kind the game has no view of yet is a row of the
// stand-in table (shell/StepStandIns.h): its command is offered and tells the player so. Any other
// kind with no classes installed cannot be opened, and its menu command is greyed.
#include <span>

#include "platform/CmdTarget.h"
#include "platform/Object.h"
#include "platform/Types.h"

class CFrameWnd;
class CMainFrame;
class CView;

enum class PopupKind : int {
    // editors
    BaseEdit,
    UsaBaseEdit,
    AirEdit,
    ClassEdit,
    CorpsEdit,
    ShipEdit,
    SinarioEdit,
    TaskForceEdit,
    SubMarineForceEdit,
    ShipNameEdit,
    UsaShipProductEdit,
    UkShipProductEdit,
    UkSubmarineProductEdit,
    TrainEdit,
    TechnologyEdit,
    CountryBaseEdit,
    WeatherEdit,
    CheckFlag,
    // overviews and the battle history
    ClassList,
    AirList,
    ShipList,
    BaseList,
    TFList,
    SFList,
    CorpsList,
    StockList,
    History,
    // one object each
    AirData,
    ClassData,
    ShipData,
    BaseData,
    TFData,
    SFData,
    CorpsData,
    AirPositionList,
    CorpsPositionList,
    ClassPositionList,
    ClassSpec,
    TankSpec,
    AirSpec,
    Count
};

struct PopupKindInfo {
    PopupKind kind;
    // The menu command that opens the frame; 0 for the frames that a function opens on an object.
    UINT command;
    CFrameWnd* CMainFrame::*slot;
    const char* title;
    // Handed to the view before its set-up: the US-mainland switch of the base editor, the
    // schedule of the ship-schedule editors (0 US ships, 1 British ships, 2 British submarines),
    // the submarine-force mode of the force list and sheet. 0 for every other kind.
    int setting;
    // The command is greyed, and refused, while the main frame is busy.
    bool refusedWhileBusy;
    // The editors only: the frame loads the editors' accelerator table (Ctrl+PgUp, Ctrl+PgDn to
    // the view), and the frame has its view show the document afresh whenever it is activated.
    bool accelerators = false;
    bool refreshOnActivate = false;
};

// What the owner of a kind installs.
struct PopupFrameClasses {
    // A frame class that tells the main window when it goes (a CPopupFrame), and its view.
    const CRuntimeClass* frameClass = nullptr;
    const CRuntimeClass* viewClass = nullptr;
    // Before the view's set-up: the kind's setting and the object to show (null for a kind
    // without one). May be null when the view needs neither.
    void (*prepareView)(CView* view, int setting, CObject* object) = nullptr;
    // The open frame of an object kind is given another object: the view shows it instead.
    void (*showObject)(CView* view, CObject* object) = nullptr;
};

// One row of an owner's table of frame classes: the frame class its kind opens in.
struct PopupFrameClassRow {
    PopupKind kind;
    const CRuntimeClass* frameClass;
};

// The frame class the table gives the kind; null when it gives none.
const CRuntimeClass* FindPopupFrameClass(std::span<const PopupFrameClassRow> frames, PopupKind kind);
// Installs the view with the frame class the table gives the kind; FALSE (nothing installed) when
// it gives none.
BOOL InstallPopupView(std::span<const PopupFrameClassRow> frames, PopupKind kind, const CRuntimeClass* viewClass,
                      void (*prepareView)(CView*, int, CObject*), void (*showObject)(CView*, CObject*));

class CPopupFrameKinds {
public:
    static const PopupKindInfo& Info(PopupKind kind);
    // The kind that a menu command opens; null when the command opens none.
    static const PopupKindInfo* FindByCommand(UINT command);

    // Installs the classes of a kind (empty classes remove them) and returns what was there.
    static PopupFrameClasses Install(PopupKind kind, const PopupFrameClasses& classes);
    static bool IsAvailable(PopupKind kind);

    // When the kind's frame is open: the object (when given) is shown in it, and the frame is
    // restored from minimised and brought to the top. Otherwise the frame is made with its view,
    // remembered in its slot, its view prepared with the setting and the object, set up and shown.
    // The frame; null when the kind has no classes or the window could not be made.
    static CFrameWnd* OpenOrActivate(CMainFrame& mainFrame, PopupKind kind, CObject* object = nullptr);
    // The same; when no frame opens (the kind's classes are not installed) the player is told: the
    // kind's stand-in row, else that the kind's screen is missing.
    static CFrameWnd* OpenOrTell(CMainFrame& mainFrame, PopupKind kind, CObject* object);

    // The main frame's command routing for the commands that open a kind: handled (and enabled)
    // when the kind has classes or a stand-in row, and not busy where the kind asks for that;
    // otherwise not handled, so the frame greys the command.
    static BOOL OnCmdMsg(CMainFrame& mainFrame, UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo);
};

#pragma once
// The main map: the 800 x 500 board of every map phase with the status strip below it. The static
// picture (ground, overlays, base symbols, the date panel) is the board, rebuilt only when its
// contents change and kept ready for the screen; each paint copies it and draws the layers over
// it: routes, range rings, pointers, the strike group, force markers, the map pin and the status
// text. The view also answers the player and the turn's steps: clicks, the context menu, the two
// scales, the wipes that reveal the map after another screen, the blink of a unit that a message
// talks about, the flight of a strike group.
//
// Drawing: maps/MainMapViewBoard.cpp (the board), maps/MainMapViewPaint.cpp (the layers);
// input: maps/MainMapViewInput.cpp; animations and steps: maps/MainMapViewAnimation.cpp; the
// strike group's flight: maps/MainMapViewAirFlight.cpp.
#include <memory>
#include <vector>

#include "core/TurnSteps.h"
#include "maps/MapMarkerScene.h"
#include "maps/MapWipe.h"
#include "model/BitmapFile.h"
#include "model/LineStepper.h"
#include "model/Picture24.h"
#include "platform/GdiObjects.h"
#include "platform/String.h"
#include "platform/View.h"
#include "shell/MainMapScreen.h"
#include "shell/Seam.h"

class CAirForce;
class CAnimationTimer;
class CBase;
class CBasePoint;
class CBasePointArray;
class CForceMover;
class CForceOrganize;
class CMainFrame;
class CRute;
class CSF;
class CTamrelDoc;
class CTF;

class CMainMapView : public CView, public IMainMapScreen {
    DECLARE_DYNCREATE(CMainMapView)
public:
    // Timer tags: wipes and flights, the marker blink, a force's steps.
    static constexpr int kTagWipe = 100;
    static constexpr int kTagBlink = 101;
    static constexpr int kTagForceStep = 102;
    static constexpr int kWipePeriodMs = 10;
    static constexpr int kBlinkPeriodMs = 300;
    static constexpr int kFlightPeriodMs = 10;
    // Ticks of a flight between two paints at once.
    static constexpr int kFlightPaintTicks = 16;

    // The order dialog of a meeting of two fleets and the carrier strike a meeting can start,
    // installed by their owners. Without them the first order is given and no strike is launched.
    using AttackOrderDialogFn = int (*)(CWnd* parent, CTF* japanese, CTF* allied, int weather, int airStrike);
    using EncounterAirStrikeFn = bool (*)(CTF* striker, CTF* target);
    static Seam<AttackOrderDialogFn> s_pfnAttackOrderDlg;
    static Seam<EncounterAirStrikeFn> s_pfnEncounterAirStrike;

    CMainMapView();
    ~CMainMapView() override;

    void OnInitialUpdate() override;
    void OnDraw(CDC* dc) override;

    // ---- the board
    // Recomposes the board from the ground map, the overlays, the base symbols and the panel.
    void BuildBoard();
    // ---- IMainMapScreen
    void RefreshBoard() override;
    int GetNavigationFlag() const override { return m_bNavigation; }
    void SetNavigationFlag(int flag) override { m_bNavigation = flag; }
    void MarkSelected(CBasePoint* object) override;
    void MarkTarget(CBasePoint* object) override;
    void StartScreenTransition(int kind) override;
    void RemoveForcesAndReveal(CBasePointArray* forces) override;
    void RemoveForcesAndRevealSub(CBasePointArray* forces) override;
    void ShowNormalMap() override;
    void ShowRailwayMap() override;
    void SelectNormalMapQuiet() override;
    void SelectRailwayMapQuiet() override;
    void SetEditedRoute(const CRute* route) override;
    // The route an editor has the map highlight, null for none.
    const CRute* GetEditedRoute() const { return m_pEditedRoute; }
    void SetClickForwardingWindow(CWnd* window) override { m_pClickForwarding = window; }
    void SetEditedRoutePoint(int index) override;
    void BlinkMarker(CBasePoint* object) override;
    void SetScaleStart(CBasePoint* object) override;
    void ShowScaleDistance(CBasePoint* object) override;
    void ShowBaseRoutes(CBase* base) override;
    void SetPlottingForce(CForceOrganize* force) override;
    // Starts the force's move along its route (maps/MainMapViewForceMove.cpp); null ends the move.
    void AnimateForceMove(CBasePoint* force) override;
    // The strike group's flight (maps/MainMapViewAirFlight.cpp).
    void AnimateAirForce(CAirForce* group) override;
    BOOL AfterBattleContinue() override;
    BOOL AfterAirStrikeContinue() override;
    void InvalidateBoth() override;
    BOOL IsIdle() const override { return m_pTimer == nullptr; }
    int GetScaleMode() const override { return m_bCircleScale ? 1 : m_bLineScale ? 2 : 0; }
    CBasePoint* GetScaleStartObject() const override { return m_pScaleStart; }
    int GetSpecialAreaOverlay() const override { return m_bSpecialAreas; }
    int GetPatrolMapOverlay() const override { return m_bPatrol; }
    void SetDisplay(int specialAreas, int patrol, int mapMode) override;

    // ---- overlays and modes
    void SetPatrolOverlay(int on);
    void SetSpecialAreas(int on);
    int GetSpecialAreas() const { return m_bSpecialAreas; }
    int GetPatrolOverlay() const { return m_bPatrol; }
    // null clears the ring; otherwise radius in pixels and centre on the map.
    void SetRangeCircle(int radius, CPoint centre) override;
    void GetRangeCircle(int& radius, CPoint& centre) const override;
    void ShowRoute(const CRute* route) override;
    void GetRouteEditState(CWnd*& window, const CRute*& route, int& index) const;
    void ToggleCircleScale();
    void ToggleLineScale();
    int IsCircleScale() const { return m_bCircleScale; }
    int IsLineScale() const { return m_bLineScale; }
    void OnLargeMarker();

    // ---- what the tests and the frame read
    const CString& GetStatusText() const { return m_strStatus; }
    CBasePoint* GetFirstMark() const { return m_pFirstMark; }
    CBasePoint* GetSecondMark() const { return m_pSecondMark; }
    CBasePoint* GetScaleStart() const { return m_pScaleStart; }
    CForceOrganize* GetPlottingForce() const { return m_pForceOrganize; }
    const CRute* GetShownRoute() const { return m_pShownRoute; }
    int GetTransitionKind() const { return m_nTransitionKind; }
    CAnimationTimer* GetAnimationTimer() const { return m_pTimer.get(); }
    CForceMover* GetForceMover() const { return m_pMover.get(); }
    CBasePoint* GetBlinkedObject() const { return m_pBlinkObject; }
    const CRect& GetBlinkRect() const { return m_rcBlink; }
    const CRect& GetBlinkSource() const { return m_rcBlinkSource; }
    const CRect& GetRevealRect() const { return m_wipe.GetRect(); }
    // The board as a 24-bit picture, null before the first build.
    const BITMAPINFOHEADER* GetBoardHeader() const { return m_pBoardHeader; }
    const BYTE* GetBoardBits() const { return m_pBoardBits; }
    // One step of the running wipe or blink, as its tick does (the benchmark drives it so).
    void TickAnimation();
    // ---- the strike group in flight
    // The player sees a group over the cell: in weather no worse than 時化 a friendly base, a
    // Japanese fleet at sea or a Japanese submarine force covering the cell with its patrol
    // radius or near by; no worse than 雪 only one near by; in worse weather none.
    bool IsAirForceVisible(CPoint cell) const;
    CAirForce* GetFlyingAirForce() const { return m_bFlying ? m_pAirForce : nullptr; }
    // The group's cell (x kNoPointCoord when none flies) and its marker frame.
    CPoint GetAirForcePosition() const { return m_ptAirForce; }
    int GetAirForceFrame() const { return m_nAirForceFrame; }
    // A group flies and the player sees it: where its marker goes and which frame.
    bool GetShownFlightMarker(CPoint& cell, int& frame) const;

protected:
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    void OnChar(UINT nChar, UINT repeatCount, UINT flags) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;
    // The plotting menu's commands go to the frame as steps; the large markers are the view's.
    afx_msg void OnUndoLegCommand();
    afx_msg void OnCancelPlotCommand();
    afx_msg void OnUpdateLargeMarker(CCmdUI* cmdUI);
    // The overlay and ground-map commands go to the frame's display commands.
    afx_msg void OnSpecialAreasCommand();
    afx_msg void OnUpdateSpecialAreasCommand(CCmdUI* cmdUI);
    afx_msg void OnPatrolMapCommand();
    afx_msg void OnUpdatePatrolMapCommand(CCmdUI* cmdUI);
    afx_msg void OnPlaceNameMapCommand();
    afx_msg void OnWeatherMapCommand();
    afx_msg void OnRailwayMapCommand();
    afx_msg void OnDisplayEndCommand();
    afx_msg void OnClimateMapCommand();
    afx_msg void OnUpdateClimateMapCommand(CCmdUI* cmdUI);
    afx_msg void OnSpecialMissionMapCommand();
    afx_msg void OnUpdateScaleCommand(CCmdUI* cmdUI);
    DECLARE_COMMAND_MAP()

private:
    enum PanelIndex { kPanelNormal, kPanelNavigation, kPanelCircleScale, kPanelLineScale, kPanelCount };

    CTamrelDoc* Doc() const;
    CMainFrame* Frame() const;
    // Loads the view's own pictures once.
    void LoadPictures();
    // The board as the screen's pixels: the whole of it, or one rectangle after a blink frame. The
    // pixels that change are added to m_boardChanged.
    void UpdateBoardPicture();
    void UpdateBoardPicture(const CRect& rect);
    // What a build draws over the ground, each listed into m_boardDrawings, drawn afterwards.
    void DrawDigits(int value, CPoint corner, int count);
    void DrawPatrolCircles();
    void PastePatrolCircle(CPoint centre, int radius);
    void DrawSpecialAreas();
    void DrawRailways();
    void DrawBaseSymbols();
    void DrawBoardPanel();
    // One drawing of a build over the ground: a build first lists them all, so that a build on the
    // same ground draws again only where the list differs from the last build's.
    struct BoardDrawing {
        enum class Kind : unsigned char { Keyed, Copy, SpecialArea };
        Kind kind = Kind::Copy;
        const BITMAPINFOHEADER* header = nullptr;
        const BYTE* bits = nullptr;
        // The source's part and where on the board it goes, of one size; a special area's
        // rectangle is the target.
        CRect source;
        CRect target;
        int key = 0;
        bool operator==(const BoardDrawing&) const = default;
    };
    // Lists a copy of the source rectangle onto the board at the point, cut to the clip, with key
    // pixels left out.
    void PasteKeyed(const BITMAPINFOHEADER* header, const BYTE* bits, CRect source, CPoint target, int key,
                    const CRect& clip);
    // Lists a copy of the source rectangle onto the board's target rectangle (as CopyDibRect does:
    // the source's size on the target's bottom-left corner).
    void CopyToBoard(const BITMAPINFOHEADER* header, const BYTE* bits, const CRect& source, const CRect& target);
    // Draws a listed drawing, whole or only its part within a rectangle of the board.
    void Draw(const BoardDrawing& drawing);
    void Draw(const BoardDrawing& drawing, const CRect& within);
    // Lists what this build draws over the ground into m_boardDrawings.
    void ListBoardDrawings();
    // ---- what the board was built on
    // The ground picture of the last build: the document's picture's blocks and its change count.
    struct BoardGround {
        const void* header = nullptr;
        const void* bits = nullptr;
        unsigned changes = 0;
        bool operator==(const BoardGround&) const = default;
    };
    // The ground the board is built on now; nothing known (all null) when the picture is not the
    // document's map picture, so that the whole board is built.
    BoardGround CurrentGround() const;
    // The object is still one of the game's (or the force being plotted).
    bool IsKnownObject(const CBasePoint* object) const;
    // ---- layers
    void DrawEditedRoute(CDC& dc);
    void DrawShownRoute(CDC& dc);
    void DrawPlottedRoute(CDC& dc);
    void DrawBaseRoutes(CDC& dc);
    void DrawRangeCircle(CDC& dc);
    void DrawForceMarkers(CDC& dc);
    void DrawMarker(CDC& dc, const MapMarker& marker);
    MapMarker PointerMarker(CBasePoint* object, int colourRow) const;
    MapMarker ForceMarker(CBasePoint& force, bool moving, bool large) const;
    MapMarker PinMarker(bool large) const;
    // What the layers draw now, as far as markers go.
    MapMarkerScene CurrentScene() const;
    void DrawStatusText(CDC& dc);
    void DrawScaleCircles(CDC& dc);
    // ---- animations
    void StopTimer();
    void StartTimer(int tag, UINT period);
    void RepaintNow();
    // After a force's step or a new build of the board: paints only the markers and the parts of the
    // board that changed when the window shows the last scene whole, otherwise all of it.
    void RepaintChangedMarkers();
    void RevealTick();
    void OpeningTick();
    void BlinkTick();
    void FlightTick();
    void UpdateAirForceVisible();
    MapMarker FlightMarker() const;
    // The enlarged map, when it is open, repaints the group's marker.
    void ShowFlightOnLargeMap();
    void RepostFollowUpStep();
    void StartOpening();
    void ShowProductionNotice();
    void PostToFrame(TurnStep step, LPARAM lParam = 0);
    void RemoveListedForces(CBasePointArray* forces, bool clearTargets);
    // ---- a force's move
    class MoveHost;
    friend class MoveHost;
    CForceMover& Mover();
    void ForceStepTick();
    // ---- input
    bool IsPlotting() const;
    void ShowPlotRefusal(const char* text);
    void SelectMapMode(int mode, bool rebuildNow);
    void SetStatusText(const char* text);
    // The status line tells how a plotted route goes on while one is plotted (a scale's own line
    // comes first); afterwards that line goes.
    void ShowPlotPrompt();

    // ---- the board and the pictures
    BITMAPINFOHEADER* m_pBoardHeader = nullptr;
    BYTE* m_pBoardBits = nullptr;
    BITMAPINFOHEADER* m_pGroundHeader = nullptr; // the document's
    BYTE* m_pGroundBits = nullptr;
    BITMAPINFOHEADER* m_pBaseMarkHeader = nullptr; // the document's
    BYTE* m_pBaseMarkBits = nullptr;
    CPicture24 m_panels[kPanelCount];
    CPicture24 m_datePanel;
    CPicture24 m_patrolCircles;
    CBitmap m_boardPicture;
    // What the last build drew over the ground, and the ground it was built on: with the same
    // ground the next build puts back and draws again only where its drawings differ, and converts
    // only that to the screen's pixels.
    std::vector<BoardDrawing> m_boardDrawings;
    BoardGround m_builtOn;
    CBitmap m_flightMarkers;
    CBitmap m_fleetMarkers;
    CBitmap m_largeFleetMarkers;
    CBitmap m_pointer;
    // ---- what is drawn
    const CRute* m_pEditedRoute = nullptr;
    int m_nEditedRoutePoint = -1;
    CWnd* m_pClickForwarding = nullptr;
    int m_nRangeRadius = -1;
    CPoint m_ptRangeCentre;
    int m_bSpecialAreas = 0;
    int m_bPatrol = 0;
    int m_bNavigation = 0;
    int m_bCircleScale = 0;
    int m_bLineScale = 0;
    CBasePoint* m_pFirstMark = nullptr;
    CBasePoint* m_pScaleStart = nullptr;
    CBasePoint* m_pSecondMark = nullptr;
    CForceOrganize* m_pForceOrganize = nullptr;
    const CRute* m_pShownRoute = nullptr;
    CBase* m_pRouteBase = nullptr;
    CBasePoint* m_pMovingForce = nullptr; // the mover's force, for drawing
    CString m_strStatus;
    // What the window shows, when a paint of all of it or of the changes since left it showing
    // one scene (m_bSceneShown); a paint of any other part leaves a mix.
    MapMarkerScene m_shownScene;
    bool m_bSceneShown = false;
    bool m_bPaintingChanges = false;
    // Where the board's screen pixels changed since the window last showed one scene.
    CRect m_boardChanged;
    // ---- animations
    std::unique_ptr<CAnimationTimer> m_pTimer;
    CMapWipe m_wipe;
    int m_bRevealing = 0;
    int m_nTransitionKind = -1;
    int m_bOpening = 0;
    CBasePoint* m_pBlinkObject = nullptr;
    int m_nBlinkFrame = 0;
    CPicture24 m_blinkSheet;
    CRect m_rcBlink;
    CRect m_rcBlinkSource;
    BYTE* m_pBlinkSaved = nullptr;
    // The strike group in flight: not owned; its cell is kNoPointCoord when none flies.
    CAirForce* m_pAirForce = nullptr;
    CPoint m_ptAirForce{kNoPointCoord, kNoPointCoord};
    int m_nAirForceFrame = 0;
    int m_bAirForceVisible = 0;
    int m_bFlying = 0;
    // Flight ticks since the last paint: the map is painted at once every 16th.
    int m_nTicksSincePaint = 0;
    std::unique_ptr<MoveHost> m_pMoveHost;
    std::unique_ptr<CForceMover> m_pMover;
};

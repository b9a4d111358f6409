#pragma once
// The US-mainland map: a full-screen picture of the mainland with the weather of the three
// west-coast areas, the United States' war will and public opinion, and the industry of the
// mainland bases with the share of it that reaches the war (maps/UsaMapRules.h). It reveals itself
// top-down. In the information mode its return button posts TurnStep::UsaMapClosed; in the target mode (a
// strategic bombing raid has been organised) the target dialog opens over it once it is shown.
#include "maps/UsaMapRules.h"
#include "platform/GdiObjects.h"
#include "platform/View.h"
#include "shell/ScreenInputs.h"
#include "shell/ScreenWipe.h"
#include "shell/Seam.h"

class CTamrelDoc;

class CUsaMapView : public CView, public IUsaMapScreen {
    DECLARE_DYNCREATE(CUsaMapView)
public:
    static constexpr int kTargetMode = 1;
    static constexpr int kInformationMode = 0;

    CUsaMapView();
    ~CUsaMapView() override;

    // ---- IUsaMapScreen
    void SetMode(int mode) override { m_nMode = mode; }

    void OnInitialUpdate() override;
    void OnDraw(CDC* dc) override;

    // The strategic-bombing target dialog runs modally over the view once the map is shown; it posts
    // TurnStep::StrategicTargetChosen with the chosen target or TurnStep::StrategicTargetCancelled. A test may put its
    // own runner in place.
    using TargetDialogRunner = void (*)(CWnd* parent);
    static Seam<TargetDialogRunner> s_pfnTargetDialog;

    // ---- what the tests read
    int GetMode() const { return m_nMode; }
    const UsaMapRules::Texts& GetTexts() const { return m_texts; }
    bool IsRevealing() const { return m_wipe.IsRunning(); }
    const CRect& GetRevealed() const { return m_wipe.GetRevealed(); }
    bool IsButtonLit() const { return m_bButtonLit; }
    const CBitmap& GetPicture() const { return m_picture; }

protected:
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    LRESULT OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CTamrelDoc* Doc() const;
    // The picture with the button (information mode) and the values written into it.
    void PreparePicture();
    void OpenTargetDialog();

    int m_nMode = kTargetMode;
    CBitmap m_picture;
    UsaMapRules::Texts m_texts;
    CScreenWipe m_wipe;
    bool m_bButtonLit = false;
};

#include "factory/MaterialMoveOrder.h"

#include "document/TamrelDoc.h"
#include "factory/MaterialMoveDlg.h"
#include "land/BaseSelectDlg.h"
#include "model/Base.h"
#include "model/BasePointArray.h"
#include "shell/FrameAccess.h"
#include "shell/FrameMarks.h"
#include "shell/MainFrame.h"
#include "shell/MainMapScreen.h"
#include "shell/OrderScope.h"

namespace {

// The neighbour the player picks; null when cancelled or when the base has none.
CBase* AskMaterialDestination(CWnd* parent, CTamrelDoc* doc, CBase& base) {
    CBasePointArray neighbours;
    base.GetNeighbours(&neighbours);
    if (neighbours.GetSize() == 0) return nullptr;
    CBaseSelectDlg picker(parent);
    picker.m_pOrigin = &base;
    picker.m_pCandidates = &neighbours;
    picker.m_nMode = BaseSelectMode::kMaterialTransport;
    picker.m_pDoc = doc;
    if (picker.DoModal() != IDOK) return nullptr;
    return dynamic_cast<CBase*>(picker.m_pChosen);
}

} // namespace

bool RunMaterialMoveOrder(CWnd* parent, CBase& base) {
    CTamrelDoc* doc = GetFrameDocument();
    if (IMainMapScreen* map = GetFrameMainMap()) map->MarkSelected(&base);
    CBase* destination = AskMaterialDestination(parent, doc, base);
    if (!destination) return false;
    CMaterialMoveDlg dialog(parent);
    dialog.m_pSource = &base;
    dialog.m_pDest = destination;
    dialog.m_pDoc = doc;
    return dialog.DoModal() == IDOK;
}

bool RunTemporaryTransportOrder(CMainFrame& frame, int command, CBasePoint* object) {
    auto* base = dynamic_cast<CBase*>(object);
    if (!base) {
        COrderScope::EndUnstarted(frame);
        return true;
    }
    COrderScope scope(frame, command, base);
    scope.End(RunMaterialMoveOrder(&frame, *base));
    return true;
}

#include "app/FrameAlliedPlayerHost.h"

#include "shell/MainFrame.h"
#include "shell/PostedOrders.h"
#include "shell/RegisteredMessages.h"

CTamrelDoc* CFrameAlliedPlayerHost::GetAlliedPlayerDocument() { return m_frame.GetTamrelDoc(); }

void CFrameAlliedPlayerHost::HandOnAlliedStep(TurnStep step, CBasePoint* force) {
    PostStep(m_frame, step, reinterpret_cast<LPARAM>(force));
}

void CFrameAlliedPlayerHost::HandOnAlliedOrder(TurnStep step, std::unique_ptr<AlliedOrder> order) {
    PostOrderStep(m_frame, step, std::move(order));
}

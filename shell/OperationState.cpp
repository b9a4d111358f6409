#include "shell/OperationState.h"

#include "shell/MainFrame.h"

COperationState& OperationStateOf(CMainFrame& frame) { return frame.m_operation; }

const COperationState& OperationStateOf(const CMainFrame& frame) { return frame.m_operation; }

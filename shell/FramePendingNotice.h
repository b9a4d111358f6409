#pragma once
// The operation in progress that the data windows must not interrupt by opening another object
// (CMainFrame::m_nPendingNotice). While it runs, a window asked to open another object tells the
// player to finish it first and opens nothing.
class CMainFrame;

constexpr int kPendingNoticeNone = 0;
// A base's air-unit order is being changed: its dialog is modal only to the base sheet's frame.
constexpr int kPendingNoticeAirOrder = 1;

int GetFramePendingNotice(const CMainFrame& frame);
void SetFramePendingNotice(CMainFrame& frame, int code);
// What the player is told of the code; "" for none.
const char* GetPendingNoticeText(int code);
// With an operation in progress in the main frame, tells the player under the caption and
// answers true: the window opens nothing. False with none, or without a main frame.
bool RefuseForPendingNotice(const char* caption);

#pragma once
// The battle-history settings, modal over the parent; afterwards an open battle-history window
// (null: none) pages the log again, since what the log keeps may have changed.
class CWnd;

void RunHistorySettings(CWnd* parent, CWnd* historyFrame);

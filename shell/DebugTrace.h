#pragma once
// Developer tracing: lines of text on numbered channels. Channel 999 is a sink.
constexpr int kTraceSinkChannel = 999;

// Returns what the delivery returned (0 for the sink channel).
int DebugTrace(int channel, const char* text, const char* title = nullptr);
void DebugTraceRefresh(int channel);

#pragma once
// The one table of refusal texts. A check that may turn an order down returns a refusal code,
// 0 when it allows it, and the screen that asked shows the code's text; screens, rules and the
// computer player share the codes.

constexpr int kRefusalTextCount = 282;
constexpr int kRefusalAllowed = 0;
constexpr int kRefusalCodeError = 281; // "コードエラー"

extern const char* const RefusalTexts[kRefusalTextCount];

// A code outside the table reads as the code error, never as someone else's refusal.
const char* GetRefusalText(int code);

#pragma once
// The one rule of every developer editor for a value that a saved file could not hold: a field
// whose loader accepts only a range either refuses a typed value outside it, as the data exchange
// refuses text that is no number (a message naming the range, the focus back on the edit, the
// member and so the object keeping their value), or clamps it to the nearer end. A field without
// a load range stores any integer. So whatever the editors write, a save loads again.
#include "platform/Geometry.h"
#include "platform/String.h"

class CDataExchange;

// The inclusive range of a field's loader.
struct EditorValueRange {
    int low;
    int high;
};

// The loaders' ranges the editors share.
extern const EditorValueRange kTurnValueRange;
extern const EditorValueRange kSideValueRange;
extern const EditorValueRange kWeatherCodeValueRange;
extern const EditorValueRange kFactoryScaleValueRange;
extern const EditorValueRange kStockValueRange;

bool IsInValueRange(int value, EditorValueRange range);
int ClampToValueRange(int value, EditorValueRange range);
// "LOW から HIGH までの整数を入力してください。"
CString FormatValueRangeMessage(EditorValueRange range);

// An int edit whose value outside the range is refused: on save the typed value replaces the
// member only when it lies in the range; otherwise the message is shown, the edit shows the
// member again and the exchange stops there with the member unchanged. Text that is no number is
// DDX_Text's to refuse. On load, the member is written as DDX_Text does.
void DDX_TextInRange(CDataExchange* dx, int id, int& value, EditorValueRange range);
// An int edit whose value outside the range is stored as the nearer end; the edit keeps the text.
void DDX_TextClamped(CDataExchange* dx, int id, int& value, EditorValueRange range);

// A map position a file keeps: a cell of the map, off the map (-1, -1) or not yet placed.
bool IsKeptPosition(CPoint point);
// One coordinate of such a position, `other` the other one: on save the typed value is taken only
// when the two make a kept position; otherwise it is refused as DDX_TextInRange refuses, the
// message naming the map's cells along that axis.
void DDX_PositionCoordinate(CDataExchange* dx, int id, int& value, int other, bool x);

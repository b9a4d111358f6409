#include "editors/EditorValueRange.h"

#include <algorithm>

#include "model/Base.h"
#include "model/BasePoint.h"
#include "model/LoadedRange.h"
#include "model/TurnDate.h"
#include "model/Weather.h"
#include "platform/DataExchange.h"
#include "platform/MessageBox.h"

const EditorValueRange kTurnValueRange{kEarliestTurn, kLatestTurn};
const EditorValueRange kSideValueRange{kSideJapan, kSideDemilitarised};
const EditorValueRange kWeatherCodeValueRange{0, kWeatherCodeCount - 1};
const EditorValueRange kFactoryScaleValueRange{0, CBase::kMaxFactoryScale};
const EditorValueRange kStockValueRange{-CBase::kMaxStock, CBase::kMaxStock};

bool IsInValueRange(int value, EditorValueRange range) { return value >= range.low && value <= range.high; }

int ClampToValueRange(int value, EditorValueRange range) { return std::clamp(value, range.low, range.high); }

CString FormatValueRangeMessage(EditorValueRange range) {
    CString text;
    text.Format("%d から %d までの整数を入力してください。", range.low, range.high);
    return text;
}

void DDX_TextInRange(CDataExchange* dx, int id, int& value, EditorValueRange range) {
    if (!dx->m_bSaveAndValidate) {
        DDX_Text(dx, id, value);
        return;
    }
    int typed = value;
    DDX_Text(dx, id, typed);
    if (!IsInValueRange(typed, range)) {
        AfxMessageBox(FormatValueRangeMessage(range), MB_OK);
        // The edit shows the value kept, selected for the next try.
        CDataExchange restore(dx->m_pDlgWnd, FALSE);
        DDX_Text(&restore, id, value);
        dx->Fail();
    }
    value = typed;
}

void DDX_TextClamped(CDataExchange* dx, int id, int& value, EditorValueRange range) {
    DDX_Text(dx, id, value);
    if (dx->m_bSaveAndValidate) value = ClampToValueRange(value, range);
}

bool IsKeptPosition(CPoint point) {
    return IsMapCell(point) || point == CPoint(-1, -1) || point == CPoint(kNotPlaced, kNotPlaced);
}

void DDX_PositionCoordinate(CDataExchange* dx, int id, int& value, int other, bool x) {
    if (!dx->m_bSaveAndValidate) {
        DDX_Text(dx, id, value);
        return;
    }
    int typed = value;
    DDX_Text(dx, id, typed);
    if (!IsKeptPosition(x ? CPoint(typed, other) : CPoint(other, typed))) {
        const EditorValueRange cells{0, (x ? kMapCellsX : kMapCellsY) - 1};
        AfxMessageBox(FormatValueRangeMessage(cells), MB_OK);
        CDataExchange restore(dx->m_pDlgWnd, FALSE);
        DDX_Text(&restore, id, value);
        dx->Fail();
    }
    value = typed;
}

#pragma once
// The railway editor's rules without a window: the combo item of a railway's end or of an end of
// the line under construction (the 185 main bases in index order, then "なし"), the base an item
// stands for, a railway's line in the railway list, and the list's additions and removals. The
// construction ends load as a main base or none and the progress as a percentage, so the form
// stores no other value; the railway's row in the line table loads any integer.
#include "editors/EditorValueRange.h"
#include "industry/TrainArray.h"
#include "model/Base.h"
#include "platform/String.h"

class CBasePoint;
class CTamrelDoc;
class CTrain;

class CTrainEditRules {
public:
    static constexpr int kNoBaseItem = CBase::kMainBaseCount;
    // The width of each end's name in a line of the railway list, in bytes.
    static constexpr int kLineNameWidth = 12;
    static constexpr EditorValueRange kProgressRange{0, CTrainArray::kComplete};

    // The main base's index; "なし" for none and for a base that is not a main base.
    static int GetBaseItem(const CTamrelDoc& doc, const CBasePoint* base);
    // The main base of the item; none for "なし" and any item outside the bases.
    static CBase* GetBaseOfItem(const CTamrelDoc& doc, int item);
    // "NAME1 <-> NAME2", each name left-aligned in its width, "なし" for a missing end.
    static CString FormatRailwayLine(const CTrain& railway);

    // Appends a railway without ends and line row; its index.
    static int AppendRailway(CTrainArray& trains);
    // Removes and deletes railway index; the index to show then (the same place, the last when the
    // last went), -1 when none is left or nothing was removed.
    static int DeleteRailway(CTrainArray& trains, int index);
};

#pragma once
// A tally of ships by ship type: every map point keeps one of the ships present, and battle views,
// raid results and information screens build their own to group ships by category. It is never
// saved.
#include "model/ClassTables.h"
#include "platform/Object.h"
#include "platform/String.h"

class CClass;

class CShipTypeCount : public CObject {
public:
    CShipTypeCount() = default;
    ~CShipTypeCount() override = default;
    CShipTypeCount(const CShipTypeCount&) = default;
    CShipTypeCount& operator=(const CShipTypeCount&) = default;

    // Nothing to save: the tally is counted again from the ships.
    void Serialize(CArchive&) override {}

    void Clear();
    // One more ship of this type; a type outside the table is not counted.
    void AddShipType(int type);
    // One more ship of the class's type; a missing class counts nothing.
    void AddClass(const CClass* shipClass);

    // 0 for a type outside the table.
    int GetCount(int type) const;
    void GetTypeCountText(int type, CString& text) const;
    int GetTotal() const;
    // By the display category of the ship-type table.
    int CountByCategory(int category) const;
    void GetCategoryText(int category, CString& text) const;
    int CountByRoleCategory(int category) const;
    // Warships, small ships, submarines, merchant ships, by role category.
    int CountByGroup(int group) const;
    // Appends ten lines "\n<label>：%2d隻", one per kind of ship a fleet report lists.
    void FormatComposition(CString& text) const;

private:
    int m_nCounts[kShipTypeCount] = {};
};

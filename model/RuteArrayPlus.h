#pragma once
// A task force's initial routes, each with two numbers that the developer fleet editor shows
// beside it ("%d,%d,<route>"); no rule reads them.
#include <vector>

#include "model/RuteArray.h"

class CRuteArrayPlus : public CRuteArray {
    DECLARE_SERIAL(CRuteArrayPlus)
public:
    static constexpr int kRecordVersion = 1;

    CRuteArrayPlus() = default;
    ~CRuteArrayPlus() override { RemoveAll(); }

    // Deletes the routes when owned and empties the routes and both value lists.
    void RemoveAll();
    // Appends a route with its two values; returns its index.
    int AddRoute(CRute* route, int valueA, int valueB);
    // 0, 0 for an index without values.
    void GetRouteValues(int index, int& valueA, int& valueB) const;

    void Serialize(CArchive& ar) override;

private:
    std::vector<int> m_valuesA;
    std::vector<int> m_valuesB;
};

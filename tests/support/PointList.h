#pragma once
// The document's index space reduced to one list of map objects: index = position in the list.
// Tests attach it to an archive as its document so the link passes resolve through it.
#include <utility>
#include <vector>

#include "model/BasePoint.h"
#include "model/PointIndex.h"
#include "platform/Document.h"

class CPointList : public CDocument, public IPointIndex {
public:
    explicit CPointList(std::vector<CBasePoint*> points = {}) : m_points(std::move(points)) {}

    void Add(CBasePoint* point) { m_points.push_back(point); }

    int GetPointIndex(const CBasePoint* point) const override {
        for (size_t i = 0; i < m_points.size(); ++i)
            if (point && m_points[i] == point) return static_cast<int>(i);
        return -1;
    }
    CBasePoint* GetPointByIndex(int index) const override {
        return index >= 0 && index < static_cast<int>(m_points.size()) ? m_points[static_cast<size_t>(index)] : nullptr;
    }

private:
    std::vector<CBasePoint*> m_points;
};

/*
 * Owns the finished railways and tracks at most one line being built, held as two end bases and a
 * progress figure. Starting or cancelling a line also sets the construction duty of its bases, so
 * the pointers here and the duty there have to change together. Loading takes two steps: Serialize
 * reads indices, then FixupPointers resolves them and drops railways that lack an end.
 */
#include "industry/TrainArray.h"

#include <cstdint>

#include "core/DebugTrace.h"
#include "core/Notice.h"
#include "industry/RailSections.h"
#include "model/Base.h"
#include "model/LoadedRange.h"
#include "model/PointIndex.h"

IMPLEMENT_SERIAL(CTrainArray, CObArrayOwner, 1)

namespace {

// Accepts a missing base and gives an empty name, so messages can be built with only one end
// known.
CString NameOf(CBase* base) { return base ? base->GetDisplayName() : CString(); }

} // namespace

CTrainArray::~CTrainArray() { Clear(); }

// Forgets the line without touching the bases' duty; CancelConstruction is the one that resets it.
void CTrainArray::Clear() {
    DeleteOwnedElements();
    m_pBuildBase1 = nullptr;
    m_pBuildBase2 = nullptr;
    m_nBuildProgress = 0;
}

void CTrainArray::Serialize(CArchive& ar) {
    SerializeElements(ar);
    if (ar.IsStoring()) {
        ar << std::int32_t{m_nBuildBase1Index} << std::int32_t{m_nBuildBase2Index} << std::int32_t{m_nBuildProgress};
        return;
    }
    // An end is a main-map base or none (-1); the progress a percentage.
    m_nBuildBase1Index = LoadInRange(ar, -1, CBase::kMainBaseCount - 1);
    m_nBuildBase2Index = LoadInRange(ar, -1, CBase::kMainBaseCount - 1);
    m_nBuildProgress = LoadInRange(ar, 0, kComplete);
}

void CTrainArray::FixupPointers(CArchive& ar) {
    if (const IPointIndex* points = GetPointIndexOf(ar)) FixupPointers(ar, *points);
}

void CTrainArray::FixupPointers(CArchive& ar, const IPointIndex& points) {
    // The railways come first: the drop below tests their base pointers, which are null until this
    // loop has resolved them.
    for (int i = 0; i < GetSize(); ++i)
        if (CTrain* railway = GetAtOrNull(i)) railway->FixupPointers(ar, points);
    if (ar.IsStoring()) {
        m_nBuildBase1Index = GetMainBaseIndexOf(points, m_pBuildBase1);
        m_nBuildBase2Index = GetMainBaseIndexOf(points, m_pBuildBase2);
    } else {
        DropRailwaysWithoutBothEnds();
        m_pBuildBase1 = GetMainBaseAt(points, m_nBuildBase1Index);
        m_pBuildBase2 = GetMainBaseAt(points, m_nBuildBase2Index);
    }
}

void CTrainArray::DropRailwaysWithoutBothEnds() {
    // Runs backwards because a removal moves the later elements down; going forwards, the element
    // after a removed one would be skipped. Empty slots are removed too and traced with -1 for
    // both bases.
    for (int i = GetSize() - 1; i >= 0; --i) {
        CTrain* railway = GetAtOrNull(i);
        if (railway && railway->m_pBase1 && railway->m_pBase2) continue;
        CString line;
        line.Format("鉄道 %d: 根拠地番号 %d, %d が範囲外のため削除", i, railway ? railway->m_nBase1Index : -1,
                    railway ? railway->m_nBase2Index : -1);
        DebugTrace(kLoadTraceChannel, line);
        RemoveOwnedElementAt(i);
    }
}

BOOL CTrainArray::HasRailway(const CBase* a, const CBase* b) const {
    for (int i = 0; i < GetSize(); ++i)
        if (const CTrain* railway = GetAtOrNull(i); railway && railway->Links(a, b)) return TRUE;
    return FALSE;
}

void CTrainArray::FormatRailwayText(const CBase* a, const CBase* b, CString& out) const {
    out = HasRailway(a, b) ? "有り" : "無し";
}

CBase* CTrainArray::GetConstructionPartner(const CBase* base) const {
    // While no line is under construction both ends are null, so a null base must not reach the
    // comparisons.
    if (!base) return nullptr;
    if (base == m_pBuildBase1) return m_pBuildBase2;
    if (base == m_pBuildBase2) return m_pBuildBase1;
    return nullptr;
}

BOOL CTrainArray::IsUnderConstruction(const CBase* a, const CBase* b) const {
    // Without this test a pair of null bases would match the idle state.
    if (!m_pBuildBase1) return FALSE;
    return (m_pBuildBase1 == a && m_pBuildBase2 == b) || (m_pBuildBase1 == b && m_pBuildBase2 == a);
}

void CTrainArray::StartConstruction(CBase* base, CBase* partner) {
    // Asking again for the pair already being built, in either order, keeps its progress.
    if (IsUnderConstruction(base, partner)) return;
    // Must come before the new duties are set. If the old and new lines share a base, cancelling
    // afterwards would wipe the duty just given to it.
    CancelConstruction();
    m_pBuildBase1 = base;
    m_pBuildBase2 = partner;
    if (base) base->m_nConstruction = kRailwayDuty;
    if (partner) partner->m_nConstruction = kRailwayDuty;
    m_nBuildProgress = 0;
}

void CTrainArray::CancelConstruction() {
    // The duties are released first, while the pointers still lead to the bases.
    if (m_pBuildBase1) m_pBuildBase1->m_nConstruction = kNoDuty;
    if (m_pBuildBase2) m_pBuildBase2->m_nConstruction = kNoDuty;
    m_pBuildBase1 = nullptr;
    m_pBuildBase2 = nullptr;
    m_nBuildProgress = 0;
}

int CTrainArray::OnBaseCaptured(CBase* base) {
    if (!base || (base != m_pBuildBase1 && base != m_pBuildBase2)) return 0;
    Notice notice;
    notice.defaultButton = kNoticeOk;
    notice.caption = "占領";
    // The text needs both end names, so it is built before CancelConstruction clears the pointers.
    notice.text.Format("占領により%s＜＝＞%s間の鉄道工事は解除されました", NameOf(m_pBuildBase1).GetString(),
                       NameOf(m_pBuildBase2).GetString());
    ShowNotice(notice);
    CancelConstruction();
    return 1;
}

// Does nothing if an end is missing. It does not look for an existing railway, so a second call
// with the same pair appends a second entry, and the line under construction is left alone.
void CTrainArray::AddRailway(CBase* a, CBase* b) {
    if (!a || !b) return;
    // A pair the section table does not know still gets its railway, without a picture.
    const int section = FindRailSection(NameOf(a), NameOf(b));
    auto railway = std::make_unique<CTrain>();
    railway->m_pBase1 = a;
    railway->m_pBase2 = b;
    railway->m_nSection = section;
    // The array takes ownership here and deletes the railway later.
    Add(railway.release());
}

CTrain* CTrainArray::NextDrawableRailway() {
    while (m_nEnumPos >= 0 && m_nEnumPos < GetSize()) {
        // The position moves on before the test, so the next call resumes behind the railway
        // returned. After the last one the calls give null until the position is set back.
        CTrain* railway = GetAtOrNull(m_nEnumPos++);
        if (railway && railway->m_nSection != -1) return railway;
    }
    return nullptr;
}

void CTrainArray::GetSectionPlacement(const CTrain* railway, CPoint& mapPos, CSize& size, CPoint& picturePos) const {
    const auto sections = GetRailSections();
    // Without a valid section the three outputs keep whatever the caller put in them.
    if (!railway || railway->m_nSection < 0 || railway->m_nSection >= static_cast<int>(sections.size())) return;
    const CRailSection& s = sections[static_cast<size_t>(railway->m_nSection)];
    mapPos = s.m_ptMap;
    size = s.m_size;
    picturePos = s.m_ptPicture;
}

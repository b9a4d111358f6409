#include "shell/ScreenViewRegistry.h"

#include <array>
#include <cstddef>

namespace {

std::array<const CRuntimeClass*, kScreenKindCount>& Registry() {
    static std::array<const CRuntimeClass*, kScreenKindCount> classes{};
    return classes;
}

// In the order of the kinds.
constexpr const char* kScreenNames[kScreenKindCount] = {
    "タイトル",
    "メインマップ",
    "航空機開発",
    "空中戦",
    "航空機生産",
    "動員",
    "造船ドック",
    "採掘",
    "加工",
    "艦隊空襲",
    "根拠地空襲",
    "シナリオ設定",
    "陸上戦闘",
    "海戦",
    "シナリオ選択",
    "シナリオ情報",
    "艦砲射撃",
    "潜水艦戦",
    "データファイル",
    "米本土マップ",
    "特殊任務マップ",
    "戦車開発",
    "艦型開発",
    "科学技術開発",
    "戦車生産",
    "外交",
    "ターンイベント",
    "エンディング",
    "シナリオエディタ",
    "シナリオエディタ（航空機）",
    "シナリオエディタ（陸戦兵器）",
    "シナリオエディタ（艦型）",
    "シナリオエディタ（個艦）",
    "シナリオエディタ（根拠地）",
};

bool IsKnown(ScreenKind kind) {
    const int index = static_cast<int>(kind);
    return index >= 0 && index < kScreenKindCount;
}

} // namespace

const CRuntimeClass* RegisterScreenView(ScreenKind kind, const CRuntimeClass* viewClass) {
    if (!IsKnown(kind)) return nullptr;
    const CRuntimeClass* before = Registry()[static_cast<std::size_t>(kind)];
    Registry()[static_cast<std::size_t>(kind)] = viewClass;
    return before;
}

const CRuntimeClass* FindScreenView(ScreenKind kind) {
    return IsKnown(kind) ? Registry()[static_cast<std::size_t>(kind)] : nullptr;
}

const char* GetScreenName(ScreenKind kind) { return IsKnown(kind) ? kScreenNames[static_cast<int>(kind)] : ""; }

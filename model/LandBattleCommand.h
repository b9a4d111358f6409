#pragma once
// The commands of a land battle side: 0 to 6 for the attacker, 7 to 12 for the defender, with
// the names the screens show for them.
namespace LandBattleCommand {

inline constexpr int kNormalAttack = 0;
inline constexpr int kAllOutAttack = 1;
inline constexpr int kAssault = 2;
inline constexpr int kBreakthrough = 3;
inline constexpr int kBayonetCharge = 4;
inline constexpr int kNightAttack = 5;
inline constexpr int kWithdraw = 6;
inline constexpr int kNormalDefence = 7;
inline constexpr int kCounterattack = 8;
inline constexpr int kRiposte = 9;
inline constexpr int kAmbush = 10;
inline constexpr int kHold = 11;
inline constexpr int kRetreat = 12;
inline constexpr int kCount = 13;

inline constexpr int kFirstAttack = kNormalAttack;
inline constexpr int kAttackCount = kWithdraw - kNormalAttack + 1;
inline constexpr int kFirstDefence = kNormalDefence;
inline constexpr int kDefenceCount = kRetreat - kNormalDefence + 1;

inline constexpr const char* kNames[kCount] = {
    "通常攻撃", "総攻撃", "突撃", "機甲突破", "白兵突撃", "夜襲", "撤退",
    "通常防御", "逆襲",   "反撃", "伏撃",     "死守",     "退却",
};

constexpr bool IsAttack(int command) { return command >= kFirstAttack && command < kFirstAttack + kAttackCount; }
constexpr bool IsDefence(int command) { return command >= kFirstDefence && command < kFirstDefence + kDefenceCount; }

} // namespace LandBattleCommand

#pragma once
// The commands of a land battle: the attacker's seven (0-6) and the defender's six (7-12). The
// codes index the command pictures and the help texts and are kept in a battle side's command.

namespace LandBattleCommand {

inline constexpr int NormalAttack = 0;    // 通常攻撃
inline constexpr int AllOutAttack = 1;    // 総攻撃
inline constexpr int Assault = 2;         // 突撃
inline constexpr int Breakthrough = 3;    // 機甲突破
inline constexpr int BayonetCharge = 4;   // 白兵突撃
inline constexpr int NightAttack = 5;     // 夜襲
inline constexpr int Withdraw = 6;        // 撤退
inline constexpr int NormalDefence = 7;   // 通常防御
inline constexpr int Counterattack = 8;   // 逆襲
inline constexpr int Riposte = 9;         // 反撃
inline constexpr int Ambush = 10;         // 伏撃
inline constexpr int HoldToTheLast = 11;  // 死守
inline constexpr int Retreat = 12;        // 退却
inline constexpr int Count = 13;

inline constexpr int FirstAttack = NormalAttack;
inline constexpr int AttackCount = 7;
inline constexpr int FirstDefence = NormalDefence;
inline constexpr int DefenceCount = 6;

// The help text of an available command in the refusal-message table.
inline constexpr int kFirstHelpText = 182;
inline constexpr int HelpText(int command) { return kFirstHelpText + command; }

// The assault, the armoured breakthrough and the bayonet charge fight a round in two exchanges.
inline constexpr bool HasTwoExchanges(int command) {
    return command == Assault || command == Breakthrough || command == BayonetCharge;
}

} // namespace LandBattleCommand

// The exchanges of a round.
namespace LandBattleExchange {
inline constexpr int First = 0;
inline constexpr int Second = 1;
} // namespace LandBattleExchange

#pragma once
// An Allied land attack on one of the player's bases: the base blinks while the player is told,
// the player organises the defence, and the land battle opens with the attackers and the defence
// (none when the player chose none). The history's defence entry is opened on the base.
class CBase;
class CBasePoint;
class CCorpsListPlus;
class CMainFrame;

// landing: the force comes from a fleet ("敵軍上陸せり！"), else over a road ("敵軍侵攻せり！").
// The force is taken in every case. False when no battle opens (the base or the force is gone, or
// the screen could not open): the Allied action then ends at once.
bool StartAlliedLandAttack(CMainFrame& frame, bool landing, CCorpsListPlus* force, CBasePoint* origin, CBase* target);

// The Allied garrison of the base resumes the battle carried over there: the base blinks while the
// player is told ("戦闘再開せり！"), the battle's history entry opens and the land battle starts again
// with the base's attached attackers. False when no battle opens (the base is gone or holds no
// battle any more, or the screen could not open): the Allied action then ends at once.
bool ResumeAlliedLandBattle(CMainFrame& frame, CBase* base);

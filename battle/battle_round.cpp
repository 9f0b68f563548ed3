#include "battle/battle.h"

#include <cassert>

#include "battle/army.h"
#include "battle/battle_text.h"
#include "battle/soldier.h"
#include "model/model.h"
#include "rules/rules.h"

void Battle::FreeRound(Army& acting, Army& other) {
    if (keepsText) AddLine(ShownName(acting.Leader()), " gets a free round of attacks.");
    // A free round starts both sides' shields afresh.
    acting.Shields().Purge();
    CastShields(acting);
    other.Shields().Purge();
    CastShields(other);

    acting.BeginRound();
    const int otherBefore = other.Alive();
    // Every waiting soldier of the acting side, in an order drawn, while the other side lives.
    Turns(acting, other, false);
    if (keepsText) {
        AddLossLine(*this, other.Leader(), otherBefore - other.Alive());
        AddLine("");
    }
    acting.EndRound();
}

void Battle::Round(int number, Army& attackers, Army& defenders) {
    if (keepsText) AddLine("Round ", number, ":");
    // Shields of earlier rounds stay up until an attack breaks them.
    CastShields(attackers);
    CastShields(defenders);

    attackers.BeginRound();
    defenders.BeginRound();
    const int attackersBefore = attackers.Alive();
    const int defendersBefore = defenders.Alive();
    // One draw over both sides' waiting soldiers picks who acts next, while both live.
    Turns(attackers, defenders, true);
    if (keepsText) {
        AddLossLine(*this, attackers.Leader(), attackersBefore - attackers.Alive());
        AddLossLine(*this, defenders.Leader(), defendersBefore - defenders.Alive());
        AddLine("");
    }
    attackers.EndRound();
    defenders.EndRound();
}

void Battle::SoldierTurn(int round, Soldier& soldier, Army& /*own*/, Army& enemy, bool behind) {
    if (soldier.special != -1) SpecialAttack(soldier, enemy);
    if (enemy.Alive() == 0) return;

    // A camel rider in the front line frightens the horses of the enemy's riders.
    if (!behind && soldier.mount == I_CAMEL) {
        ++attacksMade;
        enemy.Attack(0, 1, Mounted, 3, WEAPON_NO_COIN, 5, SoldierEffect::Spooked, 0);
    }

    // -N attacks: one attack in the army's rounds 1, 1 + N, 1 + 2N, ...
    int n = soldier.attacks;
    if (n < 0) n = (round % -n == 1) ? 1 : 0;

    const WeaponType& w = soldier.Weapon();
    for (int i = 0; i < n; ++i) {
        // From behind the lines only missile weapons reach the enemy.
        if (behind && !(w.flags & WEAPON_RANGED)) return;
        ++attacksMade;
        enemy.NormalAttack(w.attackType, soldier.attack, w.flags, w.weaponClass, w.mountedTargetBonus);
        if (enemy.Alive() == 0) return;
    }
}

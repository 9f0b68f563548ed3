#pragma once

// A second, independent battle: a literal and deliberately slow restatement of the game's
// battle rules, written from the rules alone and kept apart from the fast engine in battle/.
// It shares no code with the engine (only the unit model and the rules tables), so that any
// tuning of the engine that changes a battle, by one line of text, one item or one draw,
// shows up when reference_battle_test.cpp fights the same set-ups with both. Keep it plain:
// it is right when it reads like the rules, not when it is fast.

#include <string>
#include <vector>

#include "core/alist.h"
#include "core/random.h"
#include "model/model.h"
#include "rules/rules.h"
#include "tests/battle/reference_battle_army.h"
#include "tests/battle/reference_battle_soldier.h"
#include "tests/battle/reference_battle_wrapup.h"

namespace reference {

class Battle {
public:
    explicit Battle(RandomState& random) : random(random) {}

    /// The battle text written so far, one line per entry.
    const Lines& Text() const { return lines; }

    // The opening: who attacks whom where, and every unit of both sides.
    void WriteSides(const AList& attackers, const AList& defenders) {
        const Location* attacker = static_cast<const Location*>(attackers.Head());
        const Location* defender = static_cast<const Location*>(defenders.Head());
        Add(ShownName(attacker->unit) + " attacks " + ShownName(defender->unit) + " in a " +
            TerrainTypes[attacker->region->terrain].name + " region!");
        Add("");
        Add("Attackers:");
        for (AListElem* e = attackers.Head(); e; e = AList::NextOf(e))
            Add(static_cast<Location*>(e)->unit->BattleLine()->Text());
        Add("");
        Add("Defenders:");
        for (AListElem* e = defenders.Head(); e; e = AList::NextOf(e))
            Add(static_cast<Location*>(e)->unit->BattleLine()->Text());
        Add("");
    }

    // The fight: a free round for the better tactician, up to 100 rounds while neither side is
    // routed, a free round for the winner on a routed side, then the wrap-up.
    void Run(AList& attackers, AList& defenders) {
        const Location* firstAttacker = static_cast<const Location*>(attackers.Head());
        const Location* firstDefender = static_cast<const Location*>(defenders.Head());
        const int terrain = firstAttacker->region->terrain;
        Army attack(random, firstAttacker->unit, attackers, terrain);
        Army defense(random, firstDefender->unit, defenders, terrain);
        if (attack.tactics > defense.tactics) FreeRound(attack, defense);
        else if (defense.tactics > attack.tactics) FreeRound(defense, attack);
        for (int round = 1;; ++round) {
            if (attack.IsRouted() || defense.IsRouted() || round > 100) break;
            Round(round, attack, defense);
        }

        Army* loser = nullptr;
        Army* winner = nullptr;
        const AList* losers = nullptr;
        if ((attack.IsRouted() && !defense.IsRouted()) || (attack.alive == 0 && defense.alive > 0)) {
            loser = &attack;
            winner = &defense;
            losers = &attackers;
        } else if ((defense.IsRouted() && !attack.IsRouted()) || (defense.alive == 0 && attack.alive > 0)) {
            loser = &defense;
            winner = &attack;
            losers = &defenders;
        }
        if (!loser) {
            Add("The battle ends indecisively.");
            Add("");
            Add("Total Casualties:");
            WriteLosses(lines, attack);
            SendHome(random, attack, nullptr);
            WriteLosses(lines, defense);
            SendHome(random, defense, nullptr);
            Add("");
            return;
        }
        Add(ShownName(loser->leader) + " is routed!");
        if (loser->alive > 0) FreeRound(*winner, *loser);
        Add("Total Casualties:");
        ItemList spoils;
        WriteLosses(lines, *loser);
        SendHome(random, *loser, &spoils);
        TakeSpoils(random, *losers, spoils);
        // The spoils line comes last, after the winner's healing and losses.
        const std::string spoilsLine =
            spoils.First() ? "Spoils: " + std::string(spoils.Report(false, true).Text()) + "." : "No spoils.";
        FinishWinner(lines, random, *winner, spoils);
        Add("");
        Add(spoilsLine);
        Add("");
    }

private:
    void Add(const std::string& line) { lines.push_back(line); }

    // Every living shield caster raises his shield over his army, with a line of text. A
    // force shield deflects nothing; instead its caster's melee defense rises by his level each
    // time he casts before his army's first round (twice on the side that suffers a free round).
    void CastShields(Army& army) {
        for (int i = 0; i < army.alive; ++i) {
            Soldier& s = *army.slots[i];
            int kind;
            const char* name;
            switch (s.special) {
            case SPECIAL_FORCE_SHIELD: kind = Melee; name = "Force Shield"; break;
            case SPECIAL_ENERGY_SHIELD: kind = Energy; name = "Energy Shield"; break;
            case SPECIAL_SPIRIT_SHIELD: kind = Spirit; name = "Spirit Shield"; break;
            case SPECIAL_CLEAR_SKIES: kind = Weather; name = "Clear Skies"; break;
            default: continue;
            }
            if (s.special == SPECIAL_FORCE_SHIELD && army.rounds == 0) s.defense[Melee] += s.specialLevel;
            army.shields.push_back({kind, s.specialLevel});
            Add(s.name + " casts " + name + ".");
        }
    }

    // One attack of a special: two draws below scale, in this order, plus 2 strikes.
    int CastAttack(const Soldier& s, Army& enemy, int scale, int kind, int effect) {
        const int first = static_cast<int>(RandomBelow(random, scale));
        const int second = static_cast<int>(RandomBelow(random, scale));
        return enemy.Attack(s.special, first + second + 2, kind, s.specialLevel, WEAPON_NO_COIN, 5, effect, 0);
    }

    // The special's attack and its line: the number struck, or the deflection (-1).
    void SpecialAttack(const Soldier& s, Army& enemy) {
        const int level = s.specialLevel;
        auto write = [&](int struck, const std::string& before, const std::string& after, const std::string& deflected) {
            if (struck == -1) Add(s.name + deflected);
            else Add(s.name + before + std::to_string(struck) + after);
        };
        switch (s.special) {
        case SPECIAL_FIREBALL:
            write(CastAttack(s, enemy, 5 * level, Energy, EFFECT_WOUND), " shoots a Fireball, killing ", ".",
                  " shoots a Fireball, but it is deflected.");
            break;
        case SPECIAL_DRAGON_FIRE:
            write(CastAttack(s, enemy, 5 * level, Energy, EFFECT_WOUND), " breathes Fire, killing ", ".",
                  " breathes Fire, but it is deflected.");
            break;
        case SPECIAL_HELLFIRE:
            write(CastAttack(s, enemy, 25 * level, Energy, EFFECT_WOUND), " blasts the enemy with Hellfire, killing ", ".",
                  " blasts the enemy with Hellfire, but it is deflected.");
            break;
        case SPECIAL_FEAR:
            write(CastAttack(s, enemy, 10 * level, Spirit, EFFECT_FRIGHTENED), " strikes fear into the hearts of ", " men.",
                  " attempts to strike fear into the enemy, but the spell is deflected.");
            break;
        case SPECIAL_LIGHTNING: {
            // Two attacks, weather then energy; deflected only when both are.
            const int weather = CastAttack(s, enemy, 30 * level, Weather, EFFECT_WOUND);
            const int energy = CastAttack(s, enemy, 30 * level, Energy, EFFECT_WOUND);
            const int struck = (weather == -1 && energy == -1) ? -1 : (weather == -1 ? 0 : weather) + (energy == -1 ? 0 : energy);
            write(struck, " unleashes a mighty lightning strike, killing ", ".",
                  " unleashes a mighty lightning strike, but it is deflected.");
            break;
        }
        case SPECIAL_MIND_BLAST:
            write(CastAttack(s, enemy, 125, Spirit, EFFECT_WOUND), " mind blasts ", " to death.",
                  " attempts to blast the minds of the enemy, but the spell is deflected.");
            break;
        // No shield stands against the melee and certain kinds, so these are never deflected.
        case SPECIAL_EARTHQUAKE:
            write(CastAttack(s, enemy, 50 * level, Melee, EFFECT_WOUND), " invokes a mighty Earthquake, killing ", ".", "");
            break;
        case SPECIAL_DISPEL_ILLUSIONS:
            write(CastAttack(s, enemy, 50 * level, Certain, EFFECT_WOUND), " casts Dispel Illusions, dispelling ",
                  " illusions.", "");
            break;
        case SPECIAL_STORM:
            write(CastAttack(s, enemy, 25 * level, Weather, EFFECT_HAMPERED),
                  " summons a terrible storm, reducing the effectiveness of ", " troops.",
                  " summons a terrible storm, but it is deflected.");
            break;
        case SPECIAL_TORNADO:
            write(CastAttack(s, enemy, 25 * level, Weather, EFFECT_WOUND), " summons a wild tornado, killing ", ".",
                  " summons a wild tornado, but it is deflected.");
            break;
        case SPECIAL_BLACK_WIND:
            write(CastAttack(s, enemy, 100 * level, Spirit, EFFECT_WOUND), " summons the black wind, killing ", ".",
                  " attempts to summon the black wind, but the spell is deflected.");
            break;
        case SPECIAL_BANISH_UNDEAD:
            write(CastAttack(s, enemy, 25 * level, Certain, EFFECT_WOUND), " casts Banish Undead, banishing ", " undead.", "");
            break;
        case SPECIAL_BANISH_DEMONS:
            write(CastAttack(s, enemy, 25 * level, Certain, EFFECT_WOUND), " casts Banish Demons, banishing ", " demons.", "");
            break;
        default: break;
        }
    }

    // A soldier's turn: his special, a camel rider's charge from the front, then his blows
    // (from the rear only with a ranged weapon), stopping once the enemy is gone.
    void SoldierTurn(int round, const Soldier& s, Army& enemy, bool behind) {
        SpecialAttack(s, enemy);
        if (enemy.alive == 0) return;
        if (!behind && s.mount == I_CAMEL) enemy.Attack(0, 1, Mounted, 3, WEAPON_NO_COIN, 5, EFFECT_SPOOKED, 0);
        int blows = s.attacks;
        // -N blows: one blow in each round whose number leaves 1 when divided by N.
        if (blows < 0) blows = (round % (-blows) == 1) ? 1 : 0;
        const bool armed = s.weapon != -1;
        const WeaponType& w = armed ? WeaponTypes[ItemTypes[s.weapon].subIndex] : WeaponTypes[0];
        const int weaponFlags = armed ? w.flags : 0;
        for (int i = 0; i < blows; ++i) {
            if (behind && !(weaponFlags & WEAPON_RANGED)) return;
            enemy.Attack(0, 1, armed ? w.attackType : Melee, s.attack, weaponFlags, armed ? w.weaponClass : 0,
                         EFFECT_WOUND, armed ? w.mountedTargetBonus : 0);
            if (enemy.alive == 0) return;
        }
    }

    // The free round: shields on both sides, then every soldier of the side, drawn at random
    // from those still waiting, acts once.
    void FreeRound(Army& side, Army& enemy) {
        Add(ShownName(side.leader) + " gets a free round of attacks.");
        side.shields.clear();
        CastShields(side);
        enemy.shields.clear();
        CastShields(enemy);
        side.rounds += 1;
        const int enemyBefore = enemy.alive;
        while (side.waiting > 0 && enemy.alive > 0) {
            const int slot = static_cast<int>(RandomBelow(random, side.waiting));
            bool behind;
            const Soldier* actor = side.NextActor(slot, behind);
            SoldierTurn(side.rounds, *actor, enemy, behind);
        }
        Add(ShownName(enemy.leader) + " loses " + std::to_string(enemyBefore - enemy.alive) + ".");
        Add("");
        side.EndRound();
    }

    // A round: shields, then soldiers of both sides drawn at random from all still waiting,
    // until everyone has acted or a side is gone.
    void Round(int number, Army& attack, Army& defense) {
        Add("Round " + std::to_string(number) + ":");
        CastShields(attack);
        CastShields(defense);
        attack.rounds++;
        defense.rounds++;
        const int attackBefore = attack.alive, defenseBefore = defense.alive;
        while (attack.alive > 0 && defense.alive > 0 && (attack.waiting > 0 || defense.waiting > 0)) {
            const int pick = static_cast<int>(RandomBelow(random, attack.waiting + defense.waiting));
            bool behind;
            if (pick < attack.waiting) {
                const Soldier* actor = attack.NextActor(pick, behind);
                SoldierTurn(attack.rounds, *actor, defense, behind);
            } else {
                const Soldier* actor = defense.NextActor(pick - attack.waiting, behind);
                SoldierTurn(defense.rounds, *actor, attack, behind);
            }
        }
        Add(ShownName(attack.leader) + " loses " + std::to_string(attackBefore - attack.alive) + ".");
        Add(ShownName(defense.leader) + " loses " + std::to_string(defenseBefore - defense.alive) + ".");
        Add("");
        attack.EndRound();
        defense.EndRound();
    }

    RandomState& random;
    Lines lines;
};

}  // namespace reference

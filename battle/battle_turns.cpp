#include <cassert>
#include <cstdint>

#include "battle/army.h"
#include "battle/battle.h"
#include "battle/normal_blow.h"
#include "core/random.h"
#include "rules/rules.h"

// The turns of a round: almost every draw of a battle is made here. The generator's place
// and both armies' zone bounds are held in locals while the turns are fought, since every
// move of a soldier's record is a store the compiler must take to change any of them; they
// are handed back (Put) before a turn that goes through the armies' own calls (a special,
// a camel, a level beyond 8 bits, a shield to beat) and taken again after (Take). The
// steps and their draws are exactly those of Army::Act, SoldierTurn and Army::NormalAttack.

namespace {

// One army as the turns hold it: its zone bounds and its slots.
struct Side {
    explicit Side(Army& army) : army(army), bounds(army.Bounds()), slots(army.Slots()) {}
    void Put() const { army.Bounds() = bounds; }
    void Take() { bounds = army.Bounds(); }

    Army& army;
    ZoneBounds bounds;
    SoldierRecord* slots;
};

}  // namespace

void Battle::Turns(Army& first, Army& second, bool bothAct) {
    RandomDraws draws(random);
    // Both sides side by side, so that the acting one is found by its index alone.
    Side sides[2] = {Side(first), Side(second)};
    Side& a = sides[0];
    Side& b = sides[1];
    int64_t attacks = attacksMade;
    auto put = [&] {
        draws.Put();
        a.Put();
        b.Put();
        attacksMade = attacks;
    };
    auto take = [&] {
        draws.Take();
        a.Take();
        b.Take();
        attacks = attacksMade;
    };

    // The normal attacks of the soldier whose turn it is are made one to a pass of the
    // loop below, after his turn: what a blow needs is then worked out blow by blow, not
    // kept at hand (spilled to the stack) for a loop of further attacks, which nearly
    // nobody makes. His enemy, his blow and the attacks he has left:
    Side* enemy = nullptr;
    Blow blow{};
    int left = 0;

    // The turn of the waiting soldier of acting in the slot (0 <= slot < Waiting()); returns
    // how many normal attacks are left for the loop to make, with blow set for them.
    auto turn = [&](Side& acting, int waitingSlot) {
        // His record is read before it moves, so that it need not be read back.
        const SoldierRecord r = acting.slots[waitingSlot];
        bool behind = false;
        const int slot = acting.bounds.Act(acting.slots, waitingSlot, behind);
        assert(r == SoldierRecord::Of(acting.army.SoldierAt(slot), r.index) &&
               "every change to a soldier in the fight refreshes his record");
        if (r.flags & SoldierRecord::SLOW_TURN) {
            put();
            SoldierTurn(acting.army.Rounds(), acting.army.SoldierAt(slot), acting.army, enemy->army, behind);
            take();
            return 0;
        }
        // Most turns are normal attacks alone: SoldierTurn's steps for a soldier without a
        // special or a camel, read from his record without touching his Soldier.
        int n = r.attacks;
        if (n < 0) n = (acting.army.Rounds() % -n == 1) ? 1 : 0;
        const WeaponType& w = WeaponTypes[r.weaponRow];
        // From behind the lines only missile weapons reach the enemy.
        if (behind && !(w.flags & WEAPON_RANGED)) return 0;
        blow = Blow{w.attackType, r.attack, w.flags, w.weaponClass, w.mountedTargetBonus};
        return n;
    };

    for (;;) {
        if (left <= 0) {
            // One draw over the waiting soldiers of both sides (of the first alone in a
            // free round) picks who acts next.
            const int waitingA = a.bounds.waitingEnd;
            const int waitingB = bothAct ? b.bounds.waitingEnd : 0;
            if (a.bounds.alive == 0 || b.bounds.alive == 0 || waitingA + waitingB == 0) break;
            const int g = static_cast<int>(draws.Below(static_cast<uint32_t>(waitingA + waitingB)));
            // Picked by index rather than by a branch: which side acts is a toss-up that no
            // guess gets right more often than not.
            const int second = g >= waitingA;
            enemy = &sides[1 - second];
            left = turn(sides[second], g - (second ? waitingA : 0));
            continue;
        }
        --left;
        ++attacks;
        if (enemy->army.Shielded(blow.kind)) {
            put();
            enemy->army.NormalAttack(blow.kind, blow.level, blow.flags, blow.weaponClass, blow.mountedTargetBonus);
            take();
        } else {
            enemy->army.NormalBlow(enemy->bounds, enemy->slots, draws, blow);
        }
        if (enemy->bounds.alive == 0) left = 0;
    }
    put();
}

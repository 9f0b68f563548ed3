#include "battle/battle.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "battle/army.h"
#include "battle/battle_text.h"
#include "battle/soldier.h"
#include "rules/rules.h"

namespace {

// The attack specials: how many attacks one casting makes, of what kind and effect,
// and the texts of a strike and of a deflection. A casting makes two draws below
// perLevel x level (or below fixedX when that is set) plus 2 attacks.
// A special whose kind no shield stops has no deflection text.
struct SpecialAttackType {
    int id;
    int perLevel;  // X = perLevel x level ...
    int fixedX;    // ... or this, whatever the level, when not 0
    int kind;
    int effect;
    std::string_view strike;     // name + strike + N + strikeEnd
    std::string_view strikeEnd;
    std::string_view deflected;  // name + deflected; empty when no shield stops it
};

// The second half of lightning, its energy strike, is made in SpecialAttack itself.
// PerLevel rows draw below X a level, Fixed rows below X whatever the level; FEAR and
// STORM are the effects a strike leaves on the soldiers it hits (0 for none).
constexpr int FEAR = SoldierEffect::Frightened;
constexpr int STORM = SoldierEffect::Hampered;

constexpr SpecialAttackType PerLevel(int id, int perLevel, int kind, int effect, std::string_view strike,
                                     std::string_view strikeEnd, std::string_view deflected) {
    return {id, perLevel, 0, kind, effect, strike, strikeEnd, deflected};
}

constexpr SpecialAttackType Fixed(int id, int fixedX, int kind, int effect, std::string_view strike,
                                  std::string_view strikeEnd, std::string_view deflected) {
    return {id, 0, fixedX, kind, effect, strike, strikeEnd, deflected};
}

constexpr SpecialAttackType SpecialAttacks[] = {
    //       id  X    kind     effect strike                                                       end            deflection ({}: no shield stops it)
    PerLevel( 1,   5, Energy,  0,     " shoots a Fireball, killing ",                              ".",           " shoots a Fireball, but it is deflected."),
    PerLevel( 2,   5, Energy,  0,     " breathes Fire, killing ",                                  ".",           " breathes Fire, but it is deflected."),
    PerLevel( 3,  25, Energy,  0,     " blasts the enemy with Hellfire, killing ",                 ".",           " blasts the enemy with Hellfire, but it is deflected."),
    PerLevel( 4,  10, Spirit,  FEAR,  " strikes fear into the hearts of ",                         " men.",       " attempts to strike fear into the enemy, but the spell is deflected."),
    PerLevel( 5,  30, Weather, 0,     " unleashes a mighty lightning strike, killing ",            ".",           " unleashes a mighty lightning strike, but it is deflected."),
    Fixed   ( 6, 125, Spirit,  0,     " mind blasts ",                                             " to death.",  " attempts to blast the minds of the enemy, but the spell is deflected."),
    PerLevel( 7,  50, Melee,   0,     " invokes a mighty Earthquake, killing ",                    ".",           {}),
    PerLevel(11,  50, Certain, 0,     " casts Dispel Illusions, dispelling ",                      " illusions.", {}),
    PerLevel(12,  25, Weather, STORM, " summons a terrible storm, reducing the effectiveness of ", " troops.",    " summons a terrible storm, but it is deflected."),
    PerLevel(13,  25, Weather, 0,     " summons a wild tornado, killing ",                         ".",           " summons a wild tornado, but it is deflected."),
    PerLevel(15, 100, Spirit,  0,     " summons the black wind, killing ",                         ".",           " attempts to summon the black wind, but the spell is deflected."),
    PerLevel(16,  25, Certain, 0,     " casts Banish Undead, banishing ",                          " undead.",    {}),
    PerLevel(17,  25, Certain, 0,     " casts Banish Demons, banishing ",                          " demons.",    {}),
};

constexpr int SPECIAL_LIGHTNING = 5;

// Every soldier's turn asks for its special, so the rows are found by id directly.
constexpr int SPECIAL_ID_LIMIT = 18;

struct SpecialIndex {
    int rowOf[SPECIAL_ID_LIMIT];  // row in SpecialAttacks, -1 for none
};

constexpr SpecialIndex MakeSpecialIndex() {
    SpecialIndex index{};
    for (int& row : index.rowOf) row = -1;
    for (int row = 0; row < static_cast<int>(std::size(SpecialAttacks)); ++row)
        index.rowOf[SpecialAttacks[row].id] = row;
    return index;
}

constexpr SpecialIndex SpecialRows = MakeSpecialIndex();

/// The row of the attack special, or nullptr for a shield, no special or an unknown id.
const SpecialAttackType* FindSpecialAttack(int id) {
    if (id < 0 || id >= SPECIAL_ID_LIMIT || SpecialRows.rowOf[id] < 0) return nullptr;
    return &SpecialAttacks[SpecialRows.rowOf[id]];
}

/// X of the special's count draws: its multiple of the level, or its fixed X; never below 0.
uint32_t CountRange(const SpecialAttackType& row, int level) {
    if (row.fixedX) return static_cast<uint32_t>(row.fixedX);
    const int64_t x = static_cast<int64_t>(row.perLevel) * level;
    return x > 0 ? static_cast<uint32_t>(x > INT32_MAX ? INT32_MAX : x) : 0;
}

}  // namespace

int Battle::SpecialStrike(Soldier& soldier, Army& enemy, uint32_t range, int kind, int effect) {
    // Two draws, in this order, before the attack.
    const int64_t first = RandomBelow(random, range);
    const int64_t second = RandomBelow(random, range);
    // Deviation: the game's steps make first + second + 2 attacks; a level from a
    // hand-made file can make the draws so large that the sum passes the 32-bit count,
    // so the count stops at INT32_MAX (a count no real special comes near).
    const int count = static_cast<int>(std::min<int64_t>(first + second + 2, INT32_MAX));
    attacksMade += count;
    return enemy.Attack(soldier.special, count, kind, soldier.specialLevel, WEAPON_NO_COIN, 5, effect, 0);
}

void Battle::SpecialAttack(Soldier& soldier, Army& enemy) {
    const SpecialAttackType* row = FindSpecialAttack(soldier.special);
    if (!row) return;

    const uint32_t range = CountRange(*row, soldier.specialLevel);
    int struck = SpecialStrike(soldier, enemy, range, row->kind, row->effect);
    if (row->id == SPECIAL_LIGHTNING) {
        // Lightning strikes twice, weather first, then energy; it is deflected only
        // when both halves are, and otherwise shows what both struck.
        const int energy = SpecialStrike(soldier, enemy, range, Energy, 0);
        if (struck == -1 && energy == -1)
            struck = -1;
        else
            struck = (struck == -1 ? 0 : struck) + (energy == -1 ? 0 : energy);
    }

    if (!keepsText) return;
    if (struck == -1 && !row->deflected.empty()) {
        AddLine(NameOf(soldier), row->deflected);
        return;
    }
    // Kinds no shield stops never come back deflected; count such a result as none.
    AddLine(NameOf(soldier), row->strike, struck < 0 ? 0 : struck, row->strikeEnd);
}

/*
 * Works out the levels a unit acts with from its days of study, its men, its items and its flags.
 * Every trained level starts in TrainedLevel; SkillLevel sends four skills on to methods that mix
 * in items, monsters or flags, and returns the rest as trained. Weapon checks go through
 * SkillLevel and so gain those extras, while CanStudy compares trained levels only. Nothing is
 * cached: each call reads the lists as they stand.
 */
#include "model/unit.h"

#include <algorithm>
#include <cstdint>

#include "rules/item_rows.h"
#include "rules/item_types.h"
#include "rules/monster_types.h"
#include "rules/skill_rows.h"
#include "rules/skill_types.h"
#include "rules/weapon_types.h"

int Unit::TrainedLevel(int skill, int men) const { return LevelPerMan(skills.GetDays(skill), men); }

int Unit::SkillLevel(int skill) const {
    switch (skill) {
    case S_ENTERTAINMENT: return Entertainment();
    case S_TACTICS: return Tactics();
    case S_STEALTH: return Stealth();
    case S_OBSERVATION: return Observation();
    default: return TrainedLevel(skill);
    }
}

// The four skills with extras ignore men and count the unit again, so a value other than
// MenCount() would mix two head counts.
int Unit::SkillLevel(int skill, int men) const {
    switch (skill) {
    case S_ENTERTAINMENT:
    case S_TACTICS:
    case S_STEALTH:
    case S_OBSERVATION: return SkillLevel(skill);
    default: return TrainedLevel(skill, men);
    }
}

// One level of the phantasmal skill weighs as much as five ordinary ones: levels 4 and 1 give
// max(4, 5) = 5.
int Unit::Entertainment() const {
    return std::max(TrainedLevel(S_ENTERTAINMENT), 5 * TrainedLevel(S_PHANTASMAL_ENTERTAINMENT));
}

int Unit::Tactics() const {
    // One walk of the items counts the men (as MenCount does) and finds the monsters'
    // best tactics: every army asks this of each of its units.
    int64_t men = 0;
    // Starts at the lowest int so that the trained level wins when no monster is found.
    int monsters = INT32_MIN;
    for (const Item* item = items.First(); item; item = ItemList::Next(item)) {
        const ItemType* it = ItemTypeAt(item->type);
        if (!it) continue;
        if (it->kind & KIND_MAN) men += item->num;
        if (!(it->kind & KIND_MONSTER)) continue;
        if (const MonsterType* m = MonsterTypeAt(it->subIndex)) monsters = std::max(monsters, m->tactics);
    }
    const int trained = TrainedLevel(S_TACTICS, static_cast<int>(std::clamp<int64_t>(men, INT32_MIN, INT32_MAX)));
    return std::max(trained, monsters);
}

// The bonus helps the men only: men at 2 with a bonus of 3 reach 5, yet a monster at 3 holds the
// unit to 3.
int Unit::Stealth() const {
    int menStealth = 100;
    int monsterStealth = 100;
    bool menSeen = false;
    for (const Item* item = items.First(); item; item = ItemList::Next(item)) {
        const ItemType* it = ItemTypeAt(item->type);
        if (!it) continue;
        if (it->kind & KIND_MONSTER) {
            if (const MonsterType* m = MonsterTypeAt(it->subIndex))
                monsterStealth = std::min(monsterStealth, m->stealth);
        }
        // The trained level already covers all the unit's men, so the first man entry settles it.
        if ((it->kind & KIND_MAN) && !menSeen) {
            menStealth = TrainedLevel(S_STEALTH);
            menSeen = true;
        }
    }
    return std::min(monsterStealth, menStealth + InvisibilityBonus());
}

int Unit::InvisibilityBonus() const {
    if (HasFlag(FLAG_INVISIBLE)) return 3;
    // Every man needs a ring; a unit without men needs none.
    if (items.GetNum(I_RING_OF_INVISIBILITY) >= MenCount()) return 3;
    return 0;
}

int Unit::Observation() const {
    return TrainedLevel(S_OBSERVATION) + TrueSeeingBonus();
}

int Unit::TrueSeeingBonus() const {
    if (MenCount() <= 0) return 0;
    // Halves, rounding up: levels 1 and 2 give 1, 3 and 4 give 2, 5 gives 3. The 3 returns before
    // the amulet check, which would lower it to 2.
    const int bonus = (TrainedLevel(S_TRUE_SEEING) + 1) / 2;
    if (bonus == 3) return 3;
    if (items.GetNum(I_AMULET_OF_TRUE_SEEING) > 0) return 2;
    return bonus;
}

bool Unit::CanStudy(int skill, int men) const {
    const SkillType* st = SkillTypeAt(skill);
    if (!st) return false;
    // Every prerequisite must be at its required level and above the level the unit
    // already has in the skill itself.
    const int current = TrainedLevel(skill, men);
    for (const SkillPrereq& p : st->prereqs) {
        if (p.skill == -1) break;
        const int have = TrainedLevel(p.skill, men);
        // With a required level of 2, a prerequisite at 3 allows study while the skill is at 2 and
        // refuses it at 3.
        if (have < p.level || have <= current) return false;
    }
    return true;
}

int Unit::WeaponUsable(int weapon, int mount, int men) const {
    const WeaponType* w = WeaponTypeAt(weapon);
    if (!w) return 0;
    if (mount != -1 && (w->flags & WEAPON_NO_MOUNT)) return 0;
    if (mount == -1 && (w->flags & WEAPON_NEEDS_MOUNT)) return 0;
    return WeaponLevel(weapon, men);
}

int Unit::WeaponLevel(int weapon, int men) const {
    const WeaponType* w = WeaponTypeAt(weapon);
    if (!w) return 0;
    if (!(w->flags & WEAPON_NEEDS_SKILL)) return 1;
    // A skill of -1 counts as level 0, so the other skill alone decides.
    const int level = w->skill == -1 ? 0 : SkillLevel(w->skill, men);
    const int orLevel = w->orSkill == -1 ? 0 : SkillLevel(w->orSkill, men);
    return std::max(level, orLevel);
}

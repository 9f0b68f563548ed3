#include <cassert>

#include "battle/army.h"
#include "battle/contest.h"
#include "battle/normal_blow.h"
#include "core/random.h"
#include "model/unit.h"
#include "rules/rules.h"

namespace {

// The specials that choose their victims.
constexpr int SPECIAL_FEAR = 4;
constexpr int SPECIAL_EARTHQUAKE = 7;
constexpr int SPECIAL_DISPEL_ILLUSIONS = 11;
constexpr int SPECIAL_STORM = 12;
constexpr int SPECIAL_BLACK_WIND = 15;
constexpr int SPECIAL_BANISH_UNDEAD = 16;
constexpr int SPECIAL_BANISH_DEMONS = 17;

bool IsMonster(int race) {
    const ItemType* item = ItemTypeAt(race);
    return item && (item->kind & KIND_MONSTER);
}
bool IsUndead(int race) { return race >= I_SKELETON && race <= I_LICH; }
bool IsDemon(int race) { return race >= I_IMP && race <= I_BALROG; }

// Whether the special (0 for a normal attack) may strike anyone, whoever he is: those
// that choose their victims are listed in Army::IsValidTarget.
bool StrikesAnyone(int special) {
    switch (special) {
    case SPECIAL_FEAR:
    case SPECIAL_EARTHQUAKE:
    case SPECIAL_DISPEL_ILLUSIONS:
    case SPECIAL_STORM:
    case SPECIAL_BLACK_WIND:
    case SPECIAL_BANISH_UNDEAD:
    case SPECIAL_BANISH_DEMONS:
        return false;
    default:
        return true;
    }
}

}  // namespace

int Army::ChooseTarget(int special) {
    const int n = zones.FrontOrFallBack();
    if (n == 0) return -1;
    for (int tries = 0; tries < 10; ++tries) {
        const int r = zones.FrontSlot(static_cast<int>(RandomBelow(random, static_cast<uint32_t>(n))));
        // A normal attack may strike anyone.
        if (StrikesAnyone(special) || IsValidTarget(special, r)) return r;
    }
    return -1;
}

void Army::Kill(int slot) {
    if (slot < 0 || slot >= Alive()) return;
    if (Wound(zones.RecordAt(slot))) zones.Bury(slot);
}

bool Army::IsValidTarget(int special, int slot) const {
    const Soldier& s = SoldierAt(slot);
    switch (special) {
    case SPECIAL_FEAR:
        return !s.HasEffect(SoldierEffect::Frightened) && !IsMonster(s.race);
    case SPECIAL_EARTHQUAKE:
        // It shakes only those who fight inside a building, and nobody does.
        return false;
    case SPECIAL_DISPEL_ILLUSIONS:
        return IsMonster(s.race) && ItemTypes[s.race].subIndex == M_ILLUSION;
    case SPECIAL_STORM:
        return !s.HasEffect(SoldierEffect::Hampered);
    case SPECIAL_BLACK_WIND:
        return !IsUndead(s.race) && !IsDemon(s.race);
    case SPECIAL_BANISH_UNDEAD:
        return IsUndead(s.race);
    case SPECIAL_BANISH_DEMONS:
        return IsDemon(s.race);
    default:
        return true;
    }
}

int Army::Attack(int special, int count, int kind, int level, int flags, int weaponClass, int effect,
                 int mountedTargetBonus) {
    // Magic of the energy, spirit and weather kinds must first beat the strongest
    // shield raised against it; a wound that gets through breaks that shield.
    if (kind == Energy || kind == Spirit || kind == Weather || kind == Missile) {
        if (Shield* shield = shields.Strongest(kind)) {
            if (!WinsContest(random, level, shield->strength)) return -1;
            if (effect == 0 && kind != Missile) {
                shields.Unlink(shield);
                std::unique_ptr<Shield> broken(shield);
            }
        }
    }
    int struck = 0;
    if (effect == 0 && StrikesAnyone(special)) {
        // Wounds that may strike anyone: ChooseTarget takes the first soldier drawn, and
        // Strike is a normal blow. A fireball or a lightning strike makes dozens of them,
        // so they are made with the generator's place and the zone bounds held in
        // locals, as the round's turns do; once nobody is left, none would draw.
        RandomDraws draws(random);
        ZoneBounds bounds = zones.Bounds();
        SoldierRecord* slots = zones.Slots();
        const Blow blow{kind, level, flags, weaponClass, mountedTargetBonus};
        for (int i = 0; i < count && bounds.alive > 0; ++i)
            if (NormalBlow(bounds, slots, draws, blow)) ++struck;
        draws.Put();
        zones.Bounds() = bounds;
        return struck;
    }
    for (int i = 0; i < count; ++i) {
        const int target = ChooseTarget(special);
        if (target == -1) continue;
        if (Strike(target, kind, level, flags, weaponClass, effect, mountedTargetBonus)) ++struck;
    }
    return struck;
}

// One attack on the soldier in the slot, from his SoldierRecord (his Soldier is touched
// only by a wound or an effect): the coin and the contest, then for a wound the armour's
// save.
bool Army::Strike(int slot, int kind, int level, int flags, int weaponClass, int effect,
                  int mountedTargetBonus) {
    const SoldierRecord& target = zones.RecordAt(slot);
    assert(target == SoldierRecord::Of(roster[target.index], target.index) &&
           "every change to a soldier in the fight refreshes his record");
    const Blow blow{kind, level, flags, weaponClass, mountedTargetBonus};
    if (!GetsThrough(random, target, DefenseOf(target, kind), blow)) return false;
    if (effect == 0) {
        if (ArmorSaves(ArmorTypes[target.armorRow], random, weaponClass)) return false;
        Kill(slot);
        return true;
    }
    Soldier& struck = roster[target.index];
    if (struck.HasEffect(effect)) return false;
    struck.ApplyEffect(effect);
    zones.RecordAt(slot) = SoldierRecord::Of(struck, target.index);
    return true;
}

void Army::NormalAttack(int kind, int level, int flags, int weaponClass, int mountedTargetBonus) {
    // A shield raised against the kind: the whole of Attack.
    if (Shielded(kind)) {
        Attack(0, 1, kind, level, flags, weaponClass, 0, mountedTargetBonus);
        return;
    }
    NormalBlow(zones.Bounds(), zones.Slots(), random, Blow{kind, level, flags, weaponClass, mountedTargetBonus});
}

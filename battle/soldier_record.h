#pragma once

#include <cstdint>

#include "battle/soldier.h"
#include "rules/item_rows.h"

// What every turn reads of its soldier and every attack of its target, in 16 bytes with
// his index in the army's roster: the army's zones hold these records in their slots, so
// that a soldier drawn at random costs a line of the slots rather than the lines of his
// Soldier, which only a wound, an effect or a special touches. It copies fields of the Soldier, and
// whatever changes one of them during the fight (an effect, a force shield) copies the
// soldier again (Army::Refresh). A level that does not fit in 8 bits marks the record
// WIDE, and the Soldier's own fields are read instead.
struct alignas(16) SoldierRecord {
    static constexpr uint8_t MOUNTED = 1;
    static constexpr uint8_t INVULNERABLE = 2;
    static constexpr uint8_t WIDE = 4;       // a defense, attack or attacks beyond 8 bits
    static constexpr uint8_t SPECIAL = 8;    // he has a special (special != -1)
    static constexpr uint8_t CAMEL = 16;     // he rides a camel
    // A turn that is only normal attacks, read from the record alone.
    static constexpr uint8_t SLOW_TURN = WIDE | SPECIAL | CAMEL;

    int8_t defense[DEFENSE_COUNT];  // by attack kind, as the Soldier's when not WIDE
    int8_t attack;                  // attack level of normal attacks
    int8_t attacks;                 // attacks per round; -N: one every N rounds
    uint8_t reach;                  // of his weapon: 0 short, 1, 2 long
    uint8_t armorRow;               // ArmorTypes row
    uint8_t weaponRow;              // WeaponTypes row
    uint8_t flags;                  // the bits above
    uint32_t index;                 // the soldier's in the army's roster

    /// The record of the soldier with the roster index as he is now.
    static SoldierRecord Of(const Soldier& s, uint32_t index) {
        SoldierRecord r{};
        r.index = index;
        // Noted in a local and set once, so that the record's bytes are written only once
        // each (the army builds one for every group of soldiers).
        bool wide = false;
        auto narrow = [&wide](int value) {
            const bool fits = value >= INT8_MIN && value <= INT8_MAX;
            wide |= !fits;
            return static_cast<int8_t>(fits ? value : 0);
        };
        for (int k = 0; k < DEFENSE_COUNT; ++k) r.defense[k] = narrow(s.defense[k]);
        r.attack = narrow(s.attack);
        r.attacks = narrow(s.attacks);
        if (wide) r.flags |= WIDE;
        r.reach = static_cast<uint8_t>(ReachOf(s.Weapon().flags));
        r.armorRow = s.armorRow;
        r.weaponRow = s.weaponRow;
        if (s.mount != -1) r.flags |= MOUNTED;
        if (s.mount == I_CAMEL) r.flags |= CAMEL;
        if (s.invulnerable) r.flags |= INVULNERABLE;
        if (s.special != -1) r.flags |= SPECIAL;
        return r;
    }
    /// Reach of a weapon's flags: long weapons 2, short ones 0, the rest 1.
    static int ReachOf(int weaponFlags) {
        if (weaponFlags & WEAPON_LONG) return 2;
        if (weaponFlags & WEAPON_SHORT) return 0;
        return 1;
    }
    friend bool operator==(const SoldierRecord&, const SoldierRecord&) = default;
};
static_assert(sizeof(SoldierRecord) == 16);

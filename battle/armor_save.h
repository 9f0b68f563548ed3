#pragma once

#include <cstdint>
#include <iterator>

#include "core/random.h"
#include "rules/armor_types.h"

/// True when the armor stops a hit of the weapon class (0 to 5); draws once only when
/// the save chance is above 0 (from a RandomState or RandomDraws). Every attack that
/// strikes home asks it, so it is inline.
template <typename Random>
inline bool ArmorSaves(const ArmorType& armor, Random& random, int weaponClass) {
    if (weaponClass < 0 || weaponClass >= static_cast<int>(std::size(armor.saveClass))) return false;
    const int chance = armor.saveClass[weaponClass];
    if (chance <= 0) return false;
    return static_cast<int>(RandomBelow(random, static_cast<uint32_t>(armor.saveDie))) < chance;
}

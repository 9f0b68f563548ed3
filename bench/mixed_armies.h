#pragma once

// The mixed armies every battle benchmark fights, and the count of draws a battle made.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "core/random.h"
#include "model/model.h"
#include "rules/rules.h"

/// Draws made between two states of one generator: every refill adds 256 words and
/// raises c by one, and count is how many words of the current refill are left.
inline int64_t DrawsBetween(const RandomState& before, const RandomState& after) {
    return static_cast<int64_t>(before.count) - after.count + 256 * static_cast<int64_t>(after.c - before.c);
}

inline std::unique_ptr<Unit> MakeUnit(int number, std::initializer_list<std::pair<int, int>> items,
                                      std::initializer_list<std::pair<int, int>> levels, int type = UNIT_NORMAL,
                                      bool behind = false) {
    auto unit = std::make_unique<Unit>();
    unit->SetName("Company");
    unit->SetNumber(number);
    unit->type = type;
    for (auto [item, amount] : items) unit->items.SetNum(item, amount);
    const int men = unit->MenCount();
    for (auto [skill, level] : levels) unit->skills.SetDays(skill, DaysForLevel(level) * std::max(men, 1));
    unit->SetFlag(FLAG_BEHIND, behind);
    return unit;
}

inline std::unique_ptr<Unit> MakeMage(int number, int spell, int level) {
    auto unit = MakeUnit(number, {{I_LEADER, 1}}, {{spell, level}}, UNIT_MAGE, true);
    unit->combatSpell = spell;
    return unit;
}

/// One side of n soldiers in companies of at most 100: 40 % armoured swordsmen (of the
/// given combat level), 15 % horsemen, 20 % archers behind the lines, 20 % monsters, and
/// mages (1 in 100, at least 4) with fire, lightning, energy shields and clear skies;
/// footmen fill what is left.
inline std::vector<std::unique_ptr<Unit>> MakeSide(int n, int firstNumber, int combat) {
    std::vector<std::unique_ptr<Unit>> units;
    int number = firstNumber;
    auto companies = [&](int count, auto make) {
        for (int left = count; left > 0; left -= 100) units.push_back(make(std::min(left, 100)));
    };
    const int mages = std::max(4, n / 100);
    const int horse = n * 15 / 100;
    const int archers = n * 20 / 100;
    const int monsters = n * 20 / 100;
    const int foot = n - mages - horse - archers - monsters;
    companies(foot, [&](int k) {
        return MakeUnit(number++, {{I_VIKING, k}, {I_SWORD, k}, {I_CHAIN_ARMOR, k}}, {{S_COMBAT, combat}});
    });
    companies(horse, [&](int k) {
        return MakeUnit(number++, {{I_NOMAD, k}, {I_HORSE, k}, {I_SWORD, k}}, {{S_COMBAT, 1}, {S_RIDING, 2}});
    });
    companies(archers, [&](int k) {
        return MakeUnit(number++, {{I_WOOD_ELF, k}, {I_LONGBOW, k}, {I_LEATHER_ARMOR, k}}, {{S_LONGBOW, 2}},
                        UNIT_NORMAL, true);
    });
    companies(monsters, [&](int k) { return MakeUnit(number++, {{I_WOLF, k}}, {}, UNIT_MONSTER); });
    const int spells[] = {S_FIRE, S_CALL_LIGHTNING, S_ENERGY_SHIELD, S_CLEAR_SKIES};
    for (int i = 0; i < mages; ++i) units.push_back(MakeMage(number++, spells[i % 4], 2));
    return units;
}

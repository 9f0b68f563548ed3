#pragma once

// The battle tests' fixture: units with men, monsters, items and skills; one side of
// Locations to build an army from, or two sides on one battle site to fight; and
// generators whose next words are scripted or whose draws are counted.

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/army.h"
#include "battle/battle.h"
#include "core/random.h"
#include "core/text_buffer.h"
#include "model/model.h"
#include "rules/rules.h"

namespace battle_test {

struct Amount {
    int type;
    int amount;
};

/// A unit named name (number), holding the items in this order, with the skills at the
/// given level for every man.
inline std::unique_ptr<Unit> MakeUnit(const char* name, int number, std::initializer_list<Amount> items,
                                      std::initializer_list<Amount> skillLevels = {}, int type = UNIT_NORMAL) {
    auto unit = std::make_unique<Unit>();
    unit->SetName(name);
    unit->SetNumber(number);
    unit->type = type;
    for (const Amount& item : items) unit->items.SetNum(item.type, item.amount);
    const int men = unit->MenCount();
    for (const Amount& skill : skillLevels) unit->skills.SetDays(skill.type, DaysForLevel(skill.amount) * men);
    return unit;
}

/// A unit named "Guard" (number), holding the items in this order, trained to the levels
/// given (the days of every man together), of the given type and flags.
inline std::unique_ptr<Unit> Guard(std::initializer_list<Amount> items, std::initializer_list<Amount> skillLevels = {},
                                   int type = UNIT_NORMAL, int flags = 0, int number = 1) {
    auto unit = MakeUnit("Guard", number, items, skillLevels, type);
    unit->flags = flags;
    return unit;
}

/// The draws made between two states of one generator: every refill adds 256 words
/// and raises c by one, and count is how many words of the current refill are left.
inline int64_t DrawsBetween(const RandomState& before, const RandomState& after) {
    return static_cast<int64_t>(before.count) - after.count + 256 * static_cast<int64_t>(after.c - before.c);
}

/// Whether two generators stand at the same place of the same sequence.
inline bool SameState(const RandomState& a, const RandomState& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

/// The lines of a battle's text, as texts.
inline std::vector<std::string> LinesOf(const BattleLines& lines) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < lines.Count(); ++i) out.emplace_back(lines[i]);
    return out;
}

// Two sides on one battle site. The units belong to the set-up; the lists of Location
// refer to them.
class Sides {
public:
    explicit Sides(int terrain = T_PLAIN) { site.terrain = terrain; }

    /// Adds the unit to the attackers; returns it.
    Unit& Attacker(std::unique_ptr<Unit> unit) { return Add(attackers, std::move(unit)); }
    /// Adds the unit to the defenders; returns it.
    Unit& Defender(std::unique_ptr<Unit> unit) { return Add(defenders, std::move(unit)); }

    /// Writes the opening lines and runs the battle on the generator; returns Run's answer.
    bool Fight(Battle& battle) {
        battle.WriteSides(attackers, defenders);
        return battle.Run(attackers, defenders);
    }

    ARegion site;
    AList attackers;  // of Location
    AList defenders;  // of Location
    std::vector<std::unique_ptr<Unit>> units;

private:
    Unit& Add(AList& side, std::unique_ptr<Unit> unit) {
        side.Append(new Location(unit.get(), &site));
        units.push_back(std::move(unit));
        return *units.back();
    }
};

// One side of a battle: its units, each in a Location of the side's region.
struct Side {
    explicit Side(int terrain = T_PLAIN) { region.terrain = terrain; }

    Unit& Add(std::unique_ptr<Unit> unit) {
        units.push_back(std::move(unit));
        locations.Append(new Location(units.back().get(), &region));
        return *units.back();
    }
    Unit& Leader() { return *units.front(); }

    std::vector<std::unique_ptr<Unit>> units;
    ARegion region;
    AList locations;  // of Location, owned; the units are not
};

// A generator whose next draws read the given words, first to last; after them it goes
// on with its own sequence.
inline void Script(RandomState& random, std::initializer_list<uint32_t> words) {
    uint32_t n = 0;
    for (uint32_t w : words) random.results[words.size() - 1 - n++] = w;
    random.count = static_cast<uint32_t>(words.size());
}

// A generator with a full block of 256 unread words, so that the draws made are
// counted by Used().
inline RandomState FreshRandom() {
    RandomState random;
    RandomBelow(random, 1);
    random.count = 256;
    return random;
}
inline int Used(const RandomState& random) { return 256 - static_cast<int>(random.count); }

}  // namespace battle_test

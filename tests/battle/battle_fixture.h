#pragma once

// Builders for the battle tests: units with men, monsters, items and skills, and two
// sides of Locations on one battle site, run on a fresh generator of their own.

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

/// The draws made between two states of one generator: every refill adds 256 words
/// and raises c by one, and count is how many words of the current refill are left.
inline int64_t DrawsBetween(const RandomState& before, const RandomState& after) {
    return static_cast<int64_t>(before.count) - after.count + 256 * static_cast<int64_t>(after.c - before.c);
}

/// Whether two generators stand at the same place of the same sequence.
inline bool SameState(const RandomState& a, const RandomState& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

/// The lines of an AList of AString, as texts.
inline std::vector<std::string> LinesOf(const AList& lines) {
    std::vector<std::string> out;
    for (const AListElem* e = lines.Head(); e; e = AList::NextOf(e))
        out.emplace_back(static_cast<const AString*>(e)->Text());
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

}  // namespace battle_test

#pragma once

// Small units, sides and scripted dice for the soldier and army tests.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "battle/army.h"
#include "core/random.h"
#include "model/model.h"
#include "rules/rules.h"

namespace army_test {

struct Held { int type; int amount; };
struct Trained { int skill; int level; };

// A unit holding the items in the order given, trained to the levels given (the days
// of every man together), of the given type and flags.
inline std::unique_ptr<Unit> MakeUnit(std::initializer_list<Held> items,
                                      std::initializer_list<Trained> skills = {},
                                      int type = UNIT_NORMAL, int flags = 0, int number = 1) {
    auto unit = std::make_unique<Unit>();
    unit->SetName("Guard");
    unit->SetNumber(number);
    unit->type = type;
    unit->flags = flags;
    for (const Held& h : items) unit->items.SetNum(h.type, h.amount);
    const int men = unit->MenCount();
    for (const Trained& t : skills) unit->skills.SetDays(t.skill, DaysForLevel(t.level) * men);
    return unit;
}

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

}  // namespace army_test

#pragma once

#include <memory>

#include "tests/battle/battle_fixture.h"
#include "tests/battle/random_set_ups.h"

namespace battle_test {

/// Gives both set-ups the same new random units, numbered from 10: `attackers` units
/// attack, `defenders` defend; so that two ways of fighting one battle can be compared.
inline void AddTwinUnits(RandomSetUps& maker, int attackers, int defenders, Sides& one, Sides& other) {
    for (int i = 0; i < attackers + defenders; ++i) {
        const std::unique_ptr<Unit> unit = maker.MakeUnit(10 + i);
        for (Sides* sides : {&one, &other}) {
            if (i < attackers)
                sides->Attacker(std::make_unique<Unit>(*unit));
            else
                sides->Defender(std::make_unique<Unit>(*unit));
        }
    }
}

}  // namespace battle_test

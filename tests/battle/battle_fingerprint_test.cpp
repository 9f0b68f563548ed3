// Large mixed battles, each reduced to a fingerprint: a hash of its whole text, the
// number of draws it made and a hash of every unit's items and casualties afterwards.
// The figures were taken from the engine as it stood before it was tuned for speed; a
// change to any of them means a battle no longer comes out as it used to, whatever the
// reason. Each pair of battles shares one generator, as the battles of one run do.
// TBS_PRINT_FINGERPRINTS=1 prints the figures of the engine as it is.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "battle_fixture.h"

using namespace battle_test;

namespace {

struct Fingerprint {
    uint64_t text;   // FNV-1a 64 of the report as written
    int64_t length;  // its bytes
    int64_t draws;
    uint64_t units;  // FNV-1a 64 of every unit's number, casualties and items afterwards
};

constexpr uint64_t FNV_OFFSET = 14695981039346656037ull;
constexpr uint64_t FNV_PRIME = 1099511628211ull;

uint64_t Mix(uint64_t hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * FNV_PRIME;
    return hash;
}

uint64_t MixInt(uint64_t hash, int64_t value) { return Mix(hash, &value, sizeof value); }

std::unique_ptr<Unit> Mage(const char* name, int number, int spell, int level,
                           std::initializer_list<Amount> items = {{I_LEADER, 1}},
                           std::initializer_list<Amount> more = {}) {
    auto unit = MakeUnit(name, number, items, more, UNIT_MAGE);
    unit->skills.SetDays(spell, DaysForLevel(level) * unit->MenCount());
    unit->combatSpell = spell;
    unit->SetFlag(FLAG_BEHIND, true);
    return unit;
}

// One side of about n soldiers of every kind the engine treats apart: armoured
// swordsmen (some running out of swords and armour), healers with herbs, riders of
// horses, camels and winged horses, archers and crossbowmen behind, wearers of
// amulets and shieldstones, a runesword, wild and tamed monsters, undead, demons,
// illusions, and mages with attack spells, effects, shields and magical healing.
void AddSide(Sides& sides, bool attacker, int n, int firstNumber, int combat, int tactics) {
    int number = firstNumber;
    auto add = [&](std::unique_ptr<Unit> unit) {
        if (attacker)
            sides.Attacker(std::move(unit));
        else
            sides.Defender(std::move(unit));
    };
    auto companies = [&](int count, auto make) {
        for (int left = count; left > 0; left -= 60) add(make(std::min(left, 60)));
    };
    const int part = n / 20;
    add(MakeUnit("Captain", number++, {{I_LEADER, 2}, {I_MITHRIL_SWORD, 2}, {I_PLATE_ARMOR, 1}},
                 {{S_TACTICS, tactics}, {S_COMBAT, 3}}));
    companies(4 * part, [&](int k) {
        return MakeUnit("Shield wall", number++,
                        {{I_VIKING, k}, {I_SWORD, k - k / 5}, {I_CHAIN_ARMOR, k / 2}, {I_PLATE_ARMOR, k / 4},
                         {I_SILVER, 10 * k}, {I_SHIELDSTONE, 1}, {I_AMULET_OF_PROTECTION, 1}},
                        {{S_COMBAT, combat}});
    });
    companies(part, [&](int k) {
        return MakeUnit("Menders", number++,
                        {{I_HILL_DWARF, k}, {I_HERB, 3 * k}, {I_AXE, k}, {I_LEATHER_ARMOR, k}},
                        {{S_HEALING, 2}, {S_COMBAT, 1}});
    });
    companies(2 * part, [&](int k) {
        return MakeUnit("Riders", number++,
                        {{I_NOMAD, k}, {I_HORSE, k}, {I_CAMEL, k / 4}, {I_WINGED_HORSE, k / 8}, {I_SPEAR, k},
                         {I_BATTLE_AXE, k / 3}, {I_CLOTH_ARMOR, k}},
                        {{S_COMBAT, 1}, {S_RIDING, 3}});
    });
    companies(3 * part, [&](int k) {
        auto unit = MakeUnit("Bowmen", number++,
                             {{I_WOOD_ELF, k}, {I_LONGBOW, k / 2}, {I_CROSSBOW, k / 4}, {I_DOUBLE_BOW, k / 8},
                              {I_LEATHER_ARMOR, k}, {I_GRAIN, k}},
                             {{S_LONGBOW, 2}, {S_CROSSBOW, 1}});
        unit->SetFlag(FLAG_BEHIND, true);
        return unit;
    });
    add(MakeUnit("Champion", number++, {{I_BARBARIAN, 1}, {I_RUNESWORD, 1}, {I_AMULET_OF_INVULNERABILITY, 1}},
                 {{S_COMBAT, 2}}));
    companies(4 * part, [&](int k) { return MakeUnit("Pack", number++, {{I_WOLF, k}}, {}, UNIT_MONSTER); });
    companies(part, [&](int k) {
        return MakeUnit("Tamers", number++, {{I_ORC, k}, {I_LION, k / 2}, {I_SWORD, k}}, {{S_COMBAT, 1}});
    });
    companies(part, [&](int k) {
        return MakeUnit("Dead", number++, {{I_SKELETON, k}, {I_UNDEAD, k / 5}, {I_IMP, k / 4}}, {}, UNIT_MONSTER);
    });
    companies(part, [&](int k) {
        return MakeUnit("Phantoms", number++, {{I_ILLUSION_WOLF, k}, {I_ILLUSION_DEMON, k / 10}}, {},
                        UNIT_MONSTER);
    });
    // Twenty-four mages, whatever the size, so that specials are a real share of the attacks.
    struct Caster {
        int spell;
        int level;
    };
    const Caster casters[] = {
        {S_FIRE, 3},           {S_CALL_LIGHTNING, 2}, {S_ENERGY_SHIELD, 3},     {S_CLEAR_SKIES, 2},
        {S_SPIRIT_SHIELD, 2},  {S_FORCE_SHIELD, 2},   {S_CREATE_AURA_OF_FEAR, 2}, {S_SUMMON_STORM, 2},
        {S_SUMMON_TORNADO, 1}, {S_SUMMON_BLACK_WIND, 1}, {S_BANISH_UNDEAD, 2}, {S_BANISH_DEMONS, 2},
        {S_DISPEL_ILLUSIONS, 2}, {S_EARTHQUAKE, 1},   {S_FIRE, 1},              {S_ENERGY_SHIELD, 1},
    };
    for (const Caster& c : casters) add(Mage("Magus", number++, c.spell, c.level));
    add(Mage("Healer", number++, S_MAGICAL_HEALING, 3));
    add(Mage("Staff bearer", number++, S_FORCE, 0, {{I_LEADER, 1}, {I_STAFF_OF_FIRE, 1}, {I_STAFF_OF_LIGHTNING, 1}}));
    for (int i = 0; i < 6; ++i) add(Mage("Adept", number++, S_FIRE, 1, {{I_LEADER, 2}, {I_SWORD, 1}}));
}

uint64_t UnitsHash(const Sides& sides) {
    uint64_t hash = FNV_OFFSET;
    for (const auto& unit : sides.units) {
        hash = MixInt(hash, unit->number);
        hash = MixInt(hash, unit->casualties);
        hash = MixInt(hash, unit->combatSpell);
        for (const Item* item = unit->items.First(); item; item = ItemList::Next(item)) {
            hash = MixInt(hash, item->type);
            hash = MixInt(hash, item->num);
        }
        hash = MixInt(hash, -1);
    }
    return hash;
}

Fingerprint Fight(Sides& sides, RandomState& random) {
    const RandomState before = random;
    Battle battle(random);
    EXPECT_TRUE(sides.Fight(battle));
    TextBuffer buffer;
    battle.WriteReport(buffer);
    Fingerprint f;
    f.text = Mix(FNV_OFFSET, buffer.Text(), static_cast<size_t>(buffer.Length()));
    f.length = buffer.Length();
    f.draws = DrawsBetween(before, random);
    f.units = UnitsHash(sides);
    return f;
}

struct Case {
    const char* name;
    int size;             // soldiers of each side, roughly
    int terrain;
    int attackerCombat;
    int attackerTactics;
    int defenderTactics;
    Fingerprint first;    // the first battle on a fresh generator
    Fingerprint second;   // the same set-up again, fought on the same generator
};

void Check(const Case& c) {
    RandomState random;
    Fingerprint got[2];
    for (Fingerprint& f : got) {
        Sides sides(c.terrain);
        AddSide(sides, true, c.size, 1000, c.attackerCombat, c.attackerTactics);
        AddSide(sides, false, c.size, 5000, 1, c.defenderTactics);
        f = Fight(sides, random);
    }
    if (std::getenv("TBS_PRINT_FINGERPRINTS")) {
        for (const Fingerprint& f : got)
            std::printf("%s: {0x%016llxull, %lld, %lld, 0x%016llxull}\n", c.name,
                        static_cast<unsigned long long>(f.text), static_cast<long long>(f.length),
                        static_cast<long long>(f.draws), static_cast<unsigned long long>(f.units));
    }
    const Fingerprint* want[2] = {&c.first, &c.second};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "first battle" : "second battle");
        EXPECT_EQ(got[i].length, want[i]->length) << c.name;
        EXPECT_EQ(got[i].text, want[i]->text) << c.name;
        EXPECT_EQ(got[i].draws, want[i]->draws) << c.name;
        EXPECT_EQ(got[i].units, want[i]->units) << c.name;
    }
}

}  // namespace

TEST(BattleFingerprint, LargeMixedBattlesComeOutAsBefore) {
    const Case cases[] = {
        {"300 a side, attackers with the free round", 300, T_PLAIN, 3, 4, 0,
         {0x8e6dbf3f64787ad8ull, 12113, 17158, 0xf8a80e6f8abfe678ull},
         {0x83cca98b18e29b33ull, 8812, 8223, 0xb8b4703426b5eb02ull}},
        {"300 a side in the mountains, defenders with the free round", 300, T_MOUNTAIN, 2, 0, 3,
         {0x38f1677470561e48ull, 8035, 8211, 0x7f4764bd23098e9dull},
         {0x6bb2da887dc142c2ull, 8077, 8116, 0x5c9349a5746a6275ull}},
        {"2,000 a side, attackers far better trained", 2000, T_PLAIN, 5, 5, 0,
         {0xd51cc32923c364e4ull, 19882, 38372, 0x187cafa8717c7c3aull},
         {0x9c736bae50138cedull, 19762, 39495, 0x1a1effb5bd92edb4ull}},
    };
    for (const Case& c : cases) Check(c);
}

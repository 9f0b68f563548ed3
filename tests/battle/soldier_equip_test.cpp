/*
 * Checks which items a Soldier takes from its Unit when it is built, and the battle figures that
 * follow from them. Guard makes a unit from item and skill amounts; the Soldier constructor takes
 * equipment out of unit->items and fills in its own fields, so the tests look at both the man and
 * what the unit has left. Because building a man changes the unit, table rows each get a new unit,
 * and the order of building matters where men share one. Later tests go on to effects, armour
 * saves with scripted random words, and the range of the special field. Throughout, -1 stands for
 * none: no weapon, mount, armour, spell or special.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "battle_fixture.h"

using namespace battle_test;

namespace {

// Builds one soldier after another from the unit, as an army does.
std::vector<std::unique_ptr<Soldier>> Build(Unit& unit, int race, int count, int terrain = T_PLAIN) {
    // The men all draw on the same unit.items, so a man's index in the vector is also his turn to
    // choose.
    std::vector<std::unique_ptr<Soldier>> out;
    for (int i = 0; i < count; ++i) out.push_back(std::make_unique<Soldier>(unit, terrain, race));
    return out;
}

}  // namespace

// Equipment runs out: the first men built get it, the later ones fight unarmed.
TEST(SoldierEquipment, SwordsGoToTheFirstMen) {
    auto unit = Guard({{I_VIKING, 5}, {I_SWORD, 3}});
    auto men = Build(*unit, I_VIKING, 5);
    for (int i = 0; i < 5; ++i) {
        const bool armed = i < 3;
        // With 3 swords, men 0 to 2 are armed and men 3 and 4 are not. The unit has no combat
        // skill, so an unarmed man has attack 0, yet he still gets one attack.
        EXPECT_EQ(men[i]->weapon, armed ? I_SWORD : -1) << i;
        EXPECT_EQ(men[i]->attack, armed ? 2 : 0) << i;
        EXPECT_EQ(men[i]->defense[Melee], armed ? 2 : 0) << i;
        EXPECT_EQ(men[i]->attacks, 1) << i;
        EXPECT_STREQ(men[i]->Name().Text(), "Guard (1)") << i;
    }
    EXPECT_EQ(unit->items.GetNum(I_SWORD), 0);
    // Only the viking entry remains. An amount that falls to 0 removes its entry from the list
    // instead of staying there as a zero.
    EXPECT_EQ(unit->items.Count(), 1) << "the used-up sword entry is gone";
}

TEST(SoldierEquipment, Weapons) {
    struct Case {
        const char* name;
        // An initializer_list only points at its array, which here lives as long as the braced
        // cases array. A Case that outlived cases would refer to dead storage.
        std::initializer_list<Amount> items;
        std::initializer_list<Amount> skills;
        // The attacks column is signed: a crossbow gives -2 at skill 1 and at skill 2, while the
        // bows give their skill level, as with 3 for a double bow at longbow 3.
        int weapon, attack, attacks, melee;
        // 0 shows that the item was taken for good. 1 shows that the unit holds it after the
        // choice, whether it was passed over or taken and put back.
        int keptType, keptAmount;  // an item that must still be held, and how many
    };
    // The order of the item list does not decide the weapon: the mithril sword wins although the
    // sword is listed first, and a usable crossbow also beats a sword listed before it. Bows add a
    // fixed amount to the skill, so a longbow at level 1 has attack 1 - 2 = -1 and a super bow at
    // level 2 has 2 + 2 = 4. A sword adds its 2 to attack and melee defense alike, so combat 2
    // gives 4 and 4, while the bows and crossbow leave melee at 0.
    const Case cases[] = {
        {"crossbow at level 2", {{I_VIKING, 1}, {I_CROSSBOW, 1}}, {{S_CROSSBOW, 2}}, I_CROSSBOW, 2, -2, 0, I_CROSSBOW, 0},
        {"double bow, longbow 3", {{I_VIKING, 1}, {I_DOUBLE_BOW, 1}}, {{S_LONGBOW, 3}}, I_DOUBLE_BOW, 3, 3, 0, I_DOUBLE_BOW, 0},
        {"double bow, crossbow 2", {{I_VIKING, 1}, {I_DOUBLE_BOW, 1}}, {{S_CROSSBOW, 2}}, I_DOUBLE_BOW, 2, 2, 0, I_DOUBLE_BOW, 0},
        {"super bow, longbow 2", {{I_VIKING, 1}, {I_SUPER_BOW, 1}}, {{S_LONGBOW, 2}}, I_SUPER_BOW, 4, 2, 0, I_SUPER_BOW, 0},
        {"longbow at level 1", {{I_VIKING, 1}, {I_LONGBOW, 1}}, {{S_LONGBOW, 1}}, I_LONGBOW, -1, 1, 0, I_LONGBOW, 0},
        {"longbow without skill goes back", {{I_VIKING, 1}, {I_LONGBOW, 1}}, {{S_COMBAT, 1}}, -1, 1, 1, 1, I_LONGBOW, 1},
        {"no crossbow skill: the sword", {{I_VIKING, 1}, {I_CROSSBOW, 1}, {I_SWORD, 1}}, {}, I_SWORD, 2, 1, 2, I_CROSSBOW, 1},
        {"crossbow before the sword", {{I_VIKING, 1}, {I_SWORD, 1}, {I_CROSSBOW, 1}}, {{S_CROSSBOW, 1}}, I_CROSSBOW, 1, -2, 0, I_SWORD, 1},
        {"combat adds to a sword", {{I_VIKING, 1}, {I_SWORD, 1}}, {{S_COMBAT, 2}}, I_SWORD, 4, 1, 4, I_SWORD, 0},
        {"best weapon first", {{I_VIKING, 1}, {I_SWORD, 1}, {I_MITHRIL_SWORD, 1}}, {}, I_MITHRIL_SWORD, 4, 1, 4, I_SWORD, 1},
        {"unarmed with combat 3", {{I_VIKING, 1}}, {{S_COMBAT, 3}}, -1, 3, 1, 3, I_VIKING, 1},
    };
    for (const Case& c : cases) {
        auto unit = Guard(c.items, c.skills);
        Soldier s(*unit, T_PLAIN, I_VIKING);
        EXPECT_EQ(s.weapon, c.weapon) << c.name;
        EXPECT_EQ(s.attack, c.attack) << c.name;
        EXPECT_EQ(s.attacks, c.attacks) << c.name;
        EXPECT_EQ(s.defense[Melee], c.melee) << c.name;
        EXPECT_EQ(unit->items.GetNum(c.keptType), c.keptAmount) << c.name;
    }
}

// An item taken and found unusable is put back at the tail of the list.
TEST(SoldierEquipment, UnusableItemsReturnToTheTail) {
    // The list starts as viking, longbow, silver. Without longbow skill the bow's entry is used up
    // and then added again, which leaves viking, silver, longbow.
    auto unit = Guard({{I_VIKING, 1}, {I_LONGBOW, 1}, {I_SILVER, 5}});
    Soldier s(*unit, T_PLAIN, I_VIKING);
    const Item* first = unit->items.First();
    // Stops the test on a shorter list, before the Next calls below would follow a missing entry.
    ASSERT_EQ(unit->items.Count(), 3);
    EXPECT_EQ(first->type, I_VIKING);
    EXPECT_EQ(ItemList::Next(first)->type, I_SILVER);
    EXPECT_EQ(ItemList::Next(ItemList::Next(first))->type, I_LONGBOW);
}

TEST(SoldierEquipment, Mounts) {
    struct Case {
        const char* name;
        int terrain;
        std::initializer_list<Amount> items;
        int riding;
        int mount, bonus;
        int keptType, keptAmount;
    };
    // The bonus is the riding level up to a limit of the mount: riding 5 on a horse gives 3 and
    // riding 4 on a camel gives 2, while a winged horse gives the full 5. Terrain comes first: a
    // forest rules out horses but not a winged horse, and on ocean or in tunnels even riding 5
    // gives no mount.
    const Case cases[] = {
        {"forest: no horse", T_FOREST, {{I_VIKING, 1}, {I_HORSE, 2}}, 3, -1, 0, I_HORSE, 2},
        {"forest: winged horse at riding 3", T_FOREST, {{I_VIKING, 1}, {I_HORSE, 2}, {I_WINGED_HORSE, 1}}, 3, I_WINGED_HORSE, 3, I_HORSE, 2},
        {"forest: riding 2 is too little", T_FOREST, {{I_VIKING, 1}, {I_WINGED_HORSE, 1}}, 2, -1, 0, I_WINGED_HORSE, 1},
        {"plain: winged horse at riding 5", T_PLAIN, {{I_VIKING, 1}, {I_WINGED_HORSE, 1}}, 5, I_WINGED_HORSE, 5, I_WINGED_HORSE, 0},
        {"plain: the winged horse first", T_PLAIN, {{I_VIKING, 1}, {I_HORSE, 1}, {I_WINGED_HORSE, 1}}, 5, I_WINGED_HORSE, 5, I_HORSE, 1},
        {"plain: horse bonus at most 3", T_PLAIN, {{I_VIKING, 1}, {I_HORSE, 1}}, 5, I_HORSE, 3, I_HORSE, 0},
        {"plain: no riding, no horse", T_PLAIN, {{I_VIKING, 1}, {I_HORSE, 1}}, 0, -1, 0, I_HORSE, 1},
        {"plain: camel bonus at most 2", T_PLAIN, {{I_VIKING, 1}, {I_CAMEL, 1}}, 4, I_CAMEL, 2, I_CAMEL, 0},
        {"ocean: nothing is ridden", T_OCEAN, {{I_VIKING, 1}, {I_HORSE, 1}, {I_WINGED_HORSE, 1}}, 5, -1, 0, I_WINGED_HORSE, 1},
        {"tunnels: nothing is ridden", T_TUNNELS, {{I_VIKING, 1}, {I_WINGED_HORSE, 1}}, 5, -1, 0, I_WINGED_HORSE, 1},
    };
    for (const Case& c : cases) {
        auto unit = Guard(c.items, {{S_RIDING, c.riding}});
        Soldier s(*unit, c.terrain, I_VIKING);
        EXPECT_EQ(s.mount, c.mount) << c.name;
        // The man has neither a weapon nor combat skill, so his attack is the mount's bonus alone.
        // The same number must appear in attack, melee and mounted defense.
        EXPECT_EQ(s.attack, c.bonus) << c.name;
        EXPECT_EQ(s.defense[Melee], c.bonus) << c.name;
        EXPECT_EQ(s.defense[Mounted], c.bonus) << c.name;
        EXPECT_EQ(unit->items.GetNum(c.keptType), c.keptAmount) << c.name;
    }
}

// A weapon that needs skill replaces the mount's attack bonus; the defense keeps it.
TEST(SoldierEquipment, MountBeforeWeapon) {
    auto unit = Guard({{I_VIKING, 1}, {I_HORSE, 1}, {I_CROSSBOW, 1}}, {{S_RIDING, 2}, {S_CROSSBOW, 1}});
    Soldier s(*unit, T_PLAIN, I_VIKING);
    EXPECT_EQ(s.mount, I_HORSE);
    EXPECT_EQ(s.weapon, I_CROSSBOW);
    // The crossbow skill alone gives 1; added to the riding bonus of 2 it would have been 3.
    EXPECT_EQ(s.attack, 1);
    EXPECT_EQ(s.defense[Melee], 2);
    EXPECT_EQ(s.defense[Mounted], 2);
}

// The amulet raises every defense to 5 before the mount sets the mounted defense.
TEST(SoldierEquipment, AmuletOfInvulnerability) {
    auto unit = Guard({{I_VIKING, 1}, {I_AMULET_OF_INVULNERABILITY, 1}, {I_HORSE, 1}}, {{S_RIDING, 2}});
    Soldier s(*unit, T_PLAIN, I_VIKING);
    EXPECT_EQ(s.invulnerable, 1);
    EXPECT_EQ(s.battleItems, 1 << 4);
    // The 7 is the amulet's 5 plus the riding bonus of 2. The lone 2 is the mounted defense, where
    // the bonus replaces the 5 instead of adding to it, so swapping the two steps would change
    // this value.
    const int expected[DEFENSE_COUNT] = {7, 5, 5, 5, 2, 5};
    for (int k = 0; k < DEFENSE_COUNT; ++k) EXPECT_EQ(s.defense[k], expected[k]) << k;
    EXPECT_EQ(s.attack, 2);
}

TEST(SoldierEquipment, BattleItems) {
    struct Case {
        const char* name;
        int type;
        int combatSpell, spellLevel;
        std::initializer_list<Amount> items;
        // battleItems has one bit for each kind of item carried, and it is compared whole, so an
        // extra item taken by mistake fails the row too.
        int special, specialLevel, battleItems, weapon;
    };
    // A man has room for one special. A combat spell fills it first, so the caster leaves his
    // staff alone and can use a runesword only as a weapon. Without a spell, the staff of fire is
    // preferred even when listed after the staff of lightning. Battle items are chosen before
    // weapons: a single runesword goes to the special and leaves the man unarmed, and it takes a
    // second one to arm him. The shieldstone and the amulet of protection use no special, so both
    // are carried together.
    const Case cases[] = {
        {"staff of fire before lightning", UNIT_MAGE, -1, 0, {{I_LEADER, 1}, {I_STAFF_OF_LIGHTNING, 1}, {I_STAFF_OF_FIRE, 1}}, 1, 3, 1 << 3, -1},
        {"staff of lightning alone", UNIT_MAGE, -1, 0, {{I_LEADER, 1}, {I_STAFF_OF_LIGHTNING, 1}}, 5, 3, 1 << 2, -1},
        {"a combat spell takes no staff", UNIT_MAGE, S_FIRE, 2, {{I_LEADER, 1}, {I_STAFF_OF_FIRE, 1}}, 1, 2, 0, -1},
        {"staffs are for mages", UNIT_NORMAL, -1, 0, {{I_LEADER, 1}, {I_STAFF_OF_FIRE, 1}}, -1, 0, 0, -1},
        {"runesword as fear", UNIT_NORMAL, -1, 0, {{I_LEADER, 1}, {I_RUNESWORD, 1}}, 4, 3, 1 << 1, -1},
        {"a second runesword as weapon", UNIT_NORMAL, -1, 0, {{I_LEADER, 1}, {I_RUNESWORD, 2}}, 4, 3, 1 << 1, I_RUNESWORD},
        {"runesword only as weapon to a caster", UNIT_MAGE, S_FIRE, 1, {{I_LEADER, 1}, {I_RUNESWORD, 1}}, 1, 1, 0, I_RUNESWORD},
        {"shieldstone and amulet of protection", UNIT_NORMAL, -1, 0, {{I_LEADER, 1}, {I_SHIELDSTONE, 1}, {I_AMULET_OF_PROTECTION, 1}}, -1, 0, (1 << 6) | (1 << 5), -1},
    };
    for (const Case& c : cases) {
        auto unit = Guard(c.items, {}, c.type);
        // The training and the chosen spell must both be set before the Soldier is built, since
        // the constructor reads them and drops a spell known at level 0. The unit is a single
        // leader, so the days for one man are the days for the unit.
        if (c.combatSpell != -1) {
            unit->skills.SetDays(c.combatSpell, DaysForLevel(c.spellLevel));
            unit->combatSpell = c.combatSpell;
        }
        Soldier s(*unit, T_PLAIN, I_LEADER);
        EXPECT_EQ(s.special, c.special) << c.name;
        EXPECT_EQ(s.specialLevel, c.specialLevel) << c.name;
        EXPECT_EQ(s.battleItems, c.battleItems) << c.name;
        EXPECT_EQ(s.weapon, c.weapon) << c.name;
    }
    // Same unit as the last row, built again to look at its defenses. They may be negative: Energy
    // and Spirit reach 3 while Weather stands at -2.
    auto stone = Guard({{I_LEADER, 1}, {I_SHIELDSTONE, 1}, {I_AMULET_OF_PROTECTION, 1}});
    Soldier s(*stone, T_PLAIN, I_LEADER);
    EXPECT_EQ(s.defense[Energy], 3);
    EXPECT_EQ(s.defense[Spirit], 3);
    EXPECT_EQ(s.defense[Weather], -2);
}

TEST(SoldierEquipment, CombatSpell) {
    struct Case { const char* name; int type; int spell; int level; int special; int spellAfter; };
    // Building a mage also tidies the unit: a spell he can't cast, or one without a special such
    // as S_FORCE, resets unit->combatSpell to -1. For a unit that is not of mages the order is
    // kept but gives the soldier no special.
    const Case cases[] = {
        {"fire at level 2", UNIT_MAGE, S_FIRE, 2, 1, S_FIRE},
        {"fire at level 0 is dropped", UNIT_MAGE, S_FIRE, 0, -1, -1},
        {"no combat spell is dropped", UNIT_MAGE, S_FORCE, 2, -1, -1},
        {"a shield spell", UNIT_MAGE, S_ENERGY_SHIELD, 3, 9, S_ENERGY_SHIELD},
        {"not a mage: left alone", UNIT_NORMAL, S_FIRE, 2, -1, S_FIRE},
    };
    for (const Case& c : cases) {
        auto unit = Guard({{I_LEADER, 1}}, {{c.spell, c.level}}, c.type);
        unit->combatSpell = c.spell;
        Soldier s(*unit, T_PLAIN, I_LEADER);
        EXPECT_EQ(s.special, c.special) << c.name;
        EXPECT_EQ(unit->combatSpell, c.spellAfter) << c.name;
        // In the S_FORCE row specialLevel is 2 although special is -1, so the level alone does not
        // tell whether a soldier has a special.
        if (c.type == UNIT_MAGE) {
            EXPECT_EQ(s.specialLevel, c.level) << c.name;
        }
    }
}

TEST(SoldierEquipment, Healing) {
    struct Case {
        const char* name;
        int type;
        std::initializer_list<Amount> skills;
        int herbs;
        int level, count, item, herbsLeft;
    };
    // Magical healing goes before herbs and uses none, so its healItem is -1. Otherwise a healer
    // takes what the stock allows: healing 1 with 7 herbs takes 5 and leaves 2, healing 2 with 3
    // herbs takes all 3. Herb healing has level 1 even at skill 2, and with an empty stock the
    // level and item are still set but the count is 0.
    const Case cases[] = {
        {"magical healing 2", UNIT_MAGE, {{S_MAGICAL_HEALING, 2}, {S_HEALING, 2}}, 7, 2, 15, -1, 7},
        {"magical healing above 5 counts 5", UNIT_MAGE, {{S_MAGICAL_HEALING, 6}}, 0, 5, 100, -1, 0},
        {"a mage without magical healing uses herbs", UNIT_MAGE, {{S_HEALING, 1}}, 7, 1, 5, I_HERB, 2},
        {"healing 1 takes 5 herbs", UNIT_NORMAL, {{S_HEALING, 1}}, 7, 1, 5, I_HERB, 2},
        {"healing 2 with 3 herbs", UNIT_NORMAL, {{S_HEALING, 2}}, 3, 1, 3, I_HERB, 0},
        {"healing without herbs", UNIT_NORMAL, {{S_HEALING, 1}}, 0, 1, 0, I_HERB, 0},
        {"no healing", UNIT_NORMAL, {}, 7, 0, 0, -1, 7},
    };
    for (const Case& c : cases) {
        auto unit = Guard({{I_LEADER, 1}, {I_HERB, c.herbs}}, c.skills, c.type);
        Soldier s(*unit, T_PLAIN, I_LEADER);
        EXPECT_EQ(s.healLevel, c.level) << c.name;
        EXPECT_EQ(s.healCount, c.count) << c.name;
        EXPECT_EQ(s.healItem, c.item) << c.name;
        EXPECT_EQ(unit->items.GetNum(I_HERB), c.herbsLeft) << c.name;
        // Unused healing goes back as herbs only if healItem names them: 2 + 5 = 7 for healing 1.
        // The 15 or 100 heals of a magical healer must not turn into items, so his unit keeps the
        // amount it had.
        s.ReturnEquipment();
        EXPECT_EQ(unit->items.GetNum(I_HERB), c.herbs) << c.name << ": herbs back";
    }
}

TEST(SoldierMonster, NameAndFigures) {
    // The type of the unit decides the form of the name: a monster unit shows the plain monster
    // name, while a monster held by a normal unit also names its controller.
    auto wild = Guard({{I_WOLF, 1}, {I_SWORD, 1}}, {}, UNIT_MONSTER);
    Soldier wolf(*wild, T_PLAIN, I_WOLF);
    EXPECT_STREQ(wolf.Name().Text(), "Wolf Pack");
    EXPECT_EQ(wolf.weapon, -1);
    EXPECT_EQ(wild->items.GetNum(I_SWORD), 1) << "monsters take no equipment";
    const int wolfDefense[DEFENSE_COUNT] = {2, 0, 0, 0, 3, 0};
    for (int k = 0; k < DEFENSE_COUNT; ++k) EXPECT_EQ(wolf.defense[k], wolfDefense[k]) << k;
    EXPECT_EQ(wolf.attack, 2);

    auto tamed = Guard({{I_LEADER, 1}, {I_TRENT, 1}});
    // The unit holds a leader as well; the race argument decides which of its men or monsters this
    // soldier is.
    Soldier tree(*tamed, T_PLAIN, I_TRENT);
    EXPECT_STREQ(tree.Name().Text(), "Living Trees controlled by Guard (1)");
    const int treeDefense[DEFENSE_COUNT] = {2, 3, 3, 3, 0, 3};
    for (int k = 0; k < DEFENSE_COUNT; ++k) EXPECT_EQ(tree.defense[k], treeDefense[k]) << k;
    EXPECT_EQ(tree.hits, 10);
    EXPECT_EQ(tree.attacks, 10);

    // The illusion row has no attacks and no hits; its soldiers get one of each.
    auto illusions = Guard({{I_ILLUSION_DRAGON, 1}}, {}, UNIT_MONSTER);
    Soldier dragon(*illusions, T_PLAIN, I_ILLUSION_DRAGON);
    EXPECT_EQ(dragon.attacks, 1);
    EXPECT_EQ(dragon.hits, 1);

    auto dragons = Guard({{I_DRAGON, 1}}, {}, UNIT_MONSTER);
    Soldier d(*dragons, T_PLAIN, I_DRAGON);
    EXPECT_EQ(d.special, 2);
    EXPECT_GT(d.specialLevel, 0);
}

TEST(SoldierEffects, PenaltiesAndBits) {
    struct Case { const char* name; int mountType; int effect; int attack, melee, mounted, bits; };
    // Frightened takes 2 from attack, melee and mounted defense; Hampered leaves the mounted one
    // alone. Spooked works only on a horse rider: riding 1 gives him 1 everywhere, and 1 - 2 = -1.
    // For a camel rider or a walker neither the figures nor the bit change.
    const Case cases[] = {
        {"frightened", -1, SoldierEffect::Frightened, -2, -2, -2, SoldierEffect::Frightened},
        {"hampered", -1, SoldierEffect::Hampered, -2, -2, 0, SoldierEffect::Hampered},
        {"spooked horse rider", I_HORSE, SoldierEffect::Spooked, -1, -1, -1, SoldierEffect::Spooked},
        {"camel rider is not spooked", I_CAMEL, SoldierEffect::Spooked, 1, 1, 1, 0},
        {"walker is not spooked", -1, SoldierEffect::Spooked, 0, 0, 0, 0},
        {"any other effect only sets its bit", -1, 16, 0, 0, 0, 16},
    };
    for (const Case& c : cases) {
        auto unit = c.mountType == -1 ? Guard({{I_VIKING, 1}})
                                      : Guard({{I_VIKING, 1}, {c.mountType, 1}}, {{S_RIDING, 1}});
        Soldier s(*unit, T_PLAIN, I_VIKING);
        // Spooked depends on the mount, so the figures below mean nothing if the man failed to get
        // it.
        ASSERT_EQ(s.mount, c.mountType) << c.name;
        s.ApplyEffect(c.effect);
        EXPECT_EQ(s.attack, c.attack) << c.name;
        EXPECT_EQ(s.defense[Melee], c.melee) << c.name;
        EXPECT_EQ(s.defense[Mounted], c.mounted) << c.name;
        EXPECT_EQ(s.effects, c.bits) << c.name;
        // HasEffect returns the masked bit itself, not 0 or 1: effect 16 gives 16.
        EXPECT_EQ(s.HasEffect(c.effect), c.bits) << c.name;
    }
}

TEST(SoldierArmor, SavesByClassAndDie) {
    struct Case { const char* name; int armor; int weaponClass; uint32_t word; bool saved; bool draws; };
    // The save succeeds when the word, taken modulo 100, is below the armour's chance for that
    // class. Plate against class 4 saves on 9 but not on 10, so its chance is 10; the cloak
    // against class 3 saves on 98 but not on 99. The word 199 counts as 99 and fails. The rows
    // with word 0 would pass at any chance above 0, so they show that no armour, a chance of 0 and
    // a class outside the table give no save.
    const Case cases[] = {
        {"no armour", -1, 0, 0, false, false},
        {"plate against class 5", I_PLATE_ARMOR, 5, 0, false, false},
        {"plate against class 4, saved", I_PLATE_ARMOR, 4, 9, true, true},
        {"plate against class 4, not saved", I_PLATE_ARMOR, 4, 10, false, true},
        {"cloak against class 3, saved", I_CLOAK_OF_INVULNERABILITY, 3, 98, true, true},
        {"cloak against class 3, not saved", I_CLOAK_OF_INVULNERABILITY, 3, 99, false, true},
        {"the die is 100", I_CLOAK_OF_INVULNERABILITY, 3, 199, false, true},
        {"a class outside the table", I_CLOAK_OF_INVULNERABILITY, 6, 0, false, false},
    };
    for (const Case& c : cases) {
        auto unit = c.armor == -1 ? Guard({{I_VIKING, 1}}) : Guard({{I_VIKING, 1}, {c.armor, 1}});
        Soldier s(*unit, T_PLAIN, I_VIKING);
        ASSERT_EQ(s.armor, c.armor) << c.name;
        RandomState random;
        Script(random, {c.word, 0});
        EXPECT_EQ(s.ArmorSaves(random, c.weaponClass), c.saved) << c.name;
        // count is the number of scripted words still unused: 1 after a draw, 2 if none was made.
        // A hopeless save must not draw, since that would shift the random numbers for whatever
        // comes after it.
        EXPECT_EQ(random.count, c.draws ? 1u : 2u) << c.name;
    }
}

// A soldier holds his special id in a narrow field: every special the rule tables give
// a monster, a combat spell or a battle item fits it.
TEST(SoldierFields, HoldEverySpecialTheRulesGive) {
    using Special = decltype(Soldier::special);
    // The value comes in as an int and is compared before any narrowing; stored in the field
    // first, a number too large could wrap and seem to fit.
    auto fits = [](int special) {
        return special >= std::numeric_limits<Special>::min() && special <= std::numeric_limits<Special>::max();
    };
    for (const MonsterType& m : MonsterTypes) EXPECT_TRUE(fits(m.special)) << m.special;
    for (const SkillType& s : SkillTypes) EXPECT_TRUE(fits(s.special)) << s.name;
    // For a battle item the number tested is index. A soldier's special is not the item's bit in
    // battleItems: the staff of fire gives special 1 and bit 3, the runesword special 4 and bit 1.
    for (const BattleItemType& b : BattleItemTypes) EXPECT_TRUE(fits(b.index)) << b.item;
}

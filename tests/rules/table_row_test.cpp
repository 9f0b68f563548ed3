/*
 * Runs one set of bounds checks over all the tables that are looked up by row number. Each table
 * has its own record type, so its lookup is first reduced to untyped pointers plus a record size,
 * which lets a single loop serve them all.
 */
#include "rules/rules.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// A checked lookup of one table: the pointer lookup, the validity test, the table and its size.
struct Table {
    const char* name;
    const void* (*at)(int);
    bool (*valid)(int);
    const void* first;
    int count;
    // Needed because first is untyped: the address of a row has to be worked out in bytes.
    int elemSize;
};

// The lookup is a template argument, so each use yields a plain function of one common type that
// fits Table::at. A null result stays null through the conversion.
template <typename T, const T* (*At)(int)>
const void* Erase(int row) {
    return At(row);
}

// The order here is the order of the expected counts in RowCounts; a new table needs an entry in
// both and a higher loop bound there.
const Table tables[] = {
    {"items", Erase<ItemType, ItemTypeAt>, ValidItem, ItemTypes, ITEM_COUNT, sizeof(ItemType)},
    {"races", Erase<RaceType, RaceTypeAt>, ValidRace, RaceTypes, RACE_COUNT, sizeof(RaceType)},
    {"monsters", Erase<MonsterType, MonsterTypeAt>, ValidMonster, MonsterTypes, MONSTER_COUNT, sizeof(MonsterType)},
    {"weapons", Erase<WeaponType, WeaponTypeAt>, ValidWeapon, WeaponTypes, WEAPON_COUNT, sizeof(WeaponType)},
    {"armour", Erase<ArmorType, ArmorTypeAt>, ValidArmor, ArmorTypes, ARMOR_COUNT, sizeof(ArmorType)},
    {"mounts", Erase<MountType, MountTypeAt>, ValidMount, MountTypes, MOUNT_COUNT, sizeof(MountType)},
    {"battle items", Erase<BattleItemType, BattleItemTypeAt>, ValidBattleItem, BattleItemTypes, BATTLE_ITEM_COUNT,
     sizeof(BattleItemType)},
    {"skills", Erase<SkillType, SkillTypeAt>, ValidSkill, SkillTypes, SKILL_COUNT, sizeof(SkillType)},
    {"objects", Erase<ObjectType, ObjectTypeAt>, ValidObject, ObjectTypes, OBJECT_COUNT, sizeof(ObjectType)},
    {"terrain", Erase<TerrainType, TerrainTypeAt>, ValidTerrain, TerrainTypes, TERRAIN_COUNT, sizeof(TerrainType)},
    {"healing", Erase<HealEntry, HealEntryAt>, ValidHealLevel, HealTable, HEAL_LEVEL_COUNT, sizeof(HealEntry)},
};

}  // namespace

TEST(TableRow, RowCounts) {
    const int counts[] = {143, 19, 48, 16, 8, 4, 7, 84, 30, 12, 6};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(tables[i].count, counts[i]) << tables[i].name;
}

// A row read from a file reaches a record only inside the table.
TEST(TableRow, LookupRefusesRowsOutsideTheTable) {
    for (const auto& t : tables) {
        const char* base = static_cast<const char*>(t.first);
        EXPECT_EQ(t.at(0), base) << t.name;
        // The healing table has 6 rows, so its last one must lie 5 record sizes behind the first.
        EXPECT_EQ(t.at(t.count - 1), base + (t.count - 1) * t.elemSize) << t.name;
        EXPECT_TRUE(t.valid(0)) << t.name;
        EXPECT_TRUE(t.valid(t.count - 1)) << t.name;
        // t.count is the first row outside. The extreme values would expose a test that does
        // arithmetic on the row before comparing it.
        for (int row : {-1, t.count, t.count + 1, 1000000, INT_MAX, INT_MIN}) {
            EXPECT_EQ(t.at(row), nullptr) << t.name << " row " << row;
            EXPECT_FALSE(t.valid(row)) << t.name << " row " << row;
        }
    }
}

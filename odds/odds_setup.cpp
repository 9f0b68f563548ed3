/*
 * Takes a private snapshot of the two armies in a document, from which battles can be fought
 * repeatedly without the document. Units standing in buildings are taken out of them, so each side
 * becomes one flat list that is passed on together with noBuildings. The constructor also records
 * the units for display and hashes the set-up into a fingerprint; the fight methods then seed a
 * fresh generator for every battle.
 */
#include "odds/odds_setup.h"

#include "core/text_buffer.h"
#include "odds/seeded_random.h"
#include "setup/main_doc.h"

#include <cstdio>
#include <string_view>

namespace {

/// FNV-1a, 64 bits: enough to tell set-ups apart, not a defence against forgery.
uint64_t Fnv1a(uint64_t hash, const char* text) {
    // Hashing goes on from the value passed in, so successive calls hash their texts as if joined
    // together.
    for (; *text; ++text) {
        // Without the cast, characters above 127 would be sign-extended where char is signed and
        // give another hash.
        hash ^= static_cast<unsigned char>(*text);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

/// A copy of the unit with texts of its own, outside any building.
Unit* PrivateCopy(const Unit& unit) {
    auto* copy = new Unit(unit);
    copy->object = nullptr;  // the copy may outlive the building its original stands in
    // The new text is built before the assignment destroys the old one it reads from; a missing
    // text stays null.
    for (std::unique_ptr<AString>* text : {&copy->shownName, &copy->description, &copy->name})
        if (*text) *text = std::make_unique<AString>(std::string_view((*text)->Text()));
    return copy;
}

void CopyUnits(const UnitList& from, UnitList& into) {
    for (const Unit* u = from.First(); u; u = UnitList::Next(u)) into.Append(PrivateCopy(*u));
}

}  // namespace

// RunOdds gives each worker such a copy. The fingerprint is copied, not computed again.
OddsSetUp::OddsSetUp(const OddsSetUp& other)
    : terrain(other.terrain), units(other.units), fingerprint(other.fingerprint) {
    CopyUnits(other.attackers, attackers);
    CopyUnits(other.defenders, defenders);
    sideFigures[0] = other.sideFigures[0];
    sideFigures[1] = other.sideFigures[1];
}

OddsSetUp::OddsSetUp(const CMainDoc& doc) {
    terrain = doc.Settings().terrain;
    uint64_t hash = Fnv1a(0xcbf29ce484222325ull, std::to_string(terrain).c_str());
    auto copySide = [&](const UnitList* loose, const ObjectList* buildings, UnitList& into, bool attacker) {
        auto take = [&](const Unit& unit) {
            into.Append(PrivateCopy(unit));
            OddsUnit shown;
            shown.attacker = attacker;
            shown.number = unit.number;
            shown.name = unit.name ? unit.name->Text() : "";
            shown.figures = unit.FigureCount();
            sideFigures[attacker ? 0 : 1] += shown.figures;
            units.push_back(std::move(shown));
            TextBuffer text;
            unit.Describe(text);
            // The side is hashed too, so moving a unit to the other army changes the fingerprint.
            hash = Fnv1a(hash, attacker ? "A" : "D");
            hash = Fnv1a(hash, text.Text());
        };
        if (!loose || !buildings) return;
        // Loose units come first, then those in buildings; the unit list, the shown units and the
        // hash all follow this one order.
        for (const Unit* u = loose->First(); u; u = UnitList::Next(u)) take(*u);
        for (const Object* o = buildings->First(); o; o = ObjectList::Next(o))
            for (const Unit* u = o->units.First(); u; u = UnitList::Next(u)) take(*u);
    };
    copySide(doc.AttackerUnits(), doc.AttackerObjects(), attackers, true);
    copySide(doc.DefenderUnits(), doc.DefenderObjects(), defenders, false);
    // Sixteen digits, padded with zeros, and the terminating null.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    fingerprint = hex;
}

BattleRefusal OddsSetUp::Refusal() const {
    return UnitRefusal({attackers, noBuildings}, {defenders, noBuildings});
}

FoughtBattle OddsSetUp::Fight(uint32_t seed, int64_t battle, BattleText text, BattleProgress* progress,
                              BattleMemory* memory) const {
    // The generator depends on the seed and battle number alone, so battles may be fought in any
    // order and on any thread.
    RandomState random;  // on the stack, as FightCopies keeps its copy
    SeedRandom(random, seed, static_cast<uint32_t>(battle));
    return FightCopies({attackers, noBuildings}, {defenders, noBuildings}, terrain, random, text, progress, memory);
}

FoughtBattle OddsSetUp::FightKept(uint32_t seed, int64_t battle, BattleProgress* progress, BattleMemory& memory,
                                  BattleCopies& copies) const {
    // Seeded exactly as in Fight, so a battle counted here can be fought again there by its
    // number, with its text.
    RandomState random;
    SeedRandom(random, seed, static_cast<uint32_t>(battle));
    return FightKeptCopies({attackers, noBuildings}, {defenders, noBuildings}, terrain, random, BattleText::Skipped,
                           progress, &memory, copies);
}

#pragma once

// The kind of every attack. Kinds 0 to 5 index a soldier's defenses; Certain attacks
// (dispel illusions, banishing undead and demons) are never resisted and have no slot.
enum AttackKind : int {
    Melee = 0,    // blows, unarmed or armed, and the earthquake
    Energy = 1,   // fireball, dragon fire, hellfire, the second half of lightning
    Spirit = 2,   // fear, mind blast, black wind
    Weather = 3,  // storm, tornado, the first half of lightning
    Mounted = 4,  // the charge of a camel rider
    Missile = 5,  // bow and crossbow shots
    Certain = 6,
};

/// Number of defense slots a soldier has: one for each kind from Melee to Missile.
constexpr int DEFENSE_COUNT = 6;

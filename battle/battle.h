#pragma once

#include <cstdint>

#include "battle/battle_lines.h"
#include "core/alist.h"
#include "core/astring.h"
#include "core/random.h"
#include "core/text_append.h"

class Army;
class BattleMemory;
class BattleProgress;
class SpoilList;
class FightClock;
class Soldier;
class TextBuffer;

// Numbered rounds are fought from 1 up to this many; a battle still undecided then
// ends indecisively.
inline constexpr int MAX_ROUNDS = 100;

// Deviation: the game's steps build every man and monster a side brings, however many.
// Here a side may bring at most this many: every one of them becomes a soldier held in
// memory for the whole battle (some 120 bytes each), so a unit of thousands of millions
// read from a damaged file would exhaust the memory; real armies stay far below this.
// A larger side is refused before anything changes.
inline constexpr int MAX_ARMY_SOLDIERS = 1000000;

// Whether a battle keeps its text. An odds run fights thousands of battles that
// nobody reads; without the text it makes the same draws and leaves the units
// exactly as with it.
enum class BattleText { Kept, Skipped };

// Who won a battle that was fought: nobody when both sides were routed together or
// the rounds ran out.
enum class BattleWinner { Neither, Attackers, Defenders };

// One battle between two sides, and its text. The set-up hands it two lists of
// Location (attackers and defenders, each led by the unit of its first element),
// asks for the opening lines, runs the battle and has the text written out. The
// battle changes the units it is given in place (equipment, men lost, goods lost
// or won); it owns its armies and its lines, never the lists or the units.
// Every random draw comes from the generator it was given, in the game's order.
class Battle : public AListElem {
public:
    /// An empty battle drawing from the given generator ("Run Battle" passes the
    /// program-wide one), keeping its text or not; its soldiers live in the memory when
    /// one is lent (it must outlive the battle; nullptr: memory of the battle's own).
    explicit Battle(RandomState& random, BattleText text = BattleText::Kept, BattleMemory* memory = nullptr);
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;
    /// Gives the room of its text back to the memory lent, if any.
    ~Battle() override;

    // --- the set-up's calls, in this order (battle.cpp, battle_run.cpp)
    /// Writes the opening lines: who attacks whom where, and both sides' forces.
    void WriteSides(const AList& attackers, const AList& defenders);
    /// Fights the battle and writes its lines; false, with nothing changed, when a
    /// side has no Location, no man or monster to fight with, or more than
    /// MAX_ARMY_SOLDIERS of them. Also false when the watched progress asked the battle
    /// to stop: the units are then left half-fought, to be thrown away.
    bool Run(AList& attackers, AList& defenders);
    /// Reports every numbered round to `progress` (nullptr: none) and stops when it asks.
    void WatchProgress(BattleProgress* watcher) { progress = watcher; }
    /// Times the fight on `clock` (nullptr: no clock): the rounds and the pursuit alone.
    void TimeFight(FightClock* clock) { fightClock = clock; }
    /// Writes every line, wrapped at 70 columns, into the buffer.
    void WriteReport(TextBuffer& buffer) const;

    // --- the pieces of a battle (battle_round.cpp, specials.cpp, shields_cast.cpp, spoils.cpp)
    /// Appends the pieces (texts, AStrings and whole numbers), one after the other, as
    /// the next line; nothing when the battle keeps no text.
    template <typename... Pieces>
    void AddLine(const Pieces&... pieces) {
        if (!keepsText) return;
        TextOut& out = lines.Open();
        (AppendText(out, pieces), ...);
        lines.EndLine();
    }
    /// Appends the line that write(TextOut& out) appends to out, for a line of as
    /// many pieces as there are units or items; nothing when the battle keeps no text.
    template <typename Write>
    void WriteLine(Write write) {
        if (!keepsText) return;
        write(lines.Open());
        lines.EndLine();
    }
    /// One round in which only the acting army strikes.
    void FreeRound(Army& acting, Army& other);
    /// Numbered round i: every soldier of both sides acts once, in a random interleaved order.
    void Round(int number, Army& attackers, Army& defenders);
    /// One soldier's turn: its special, a camel's charge, then its normal attacks.
    void SoldierTurn(int round, Soldier& soldier, Army& own, Army& enemy, bool behind);
    /// The soldier's attack special against the enemy, with its line; nothing for no special.
    void SpecialAttack(Soldier& soldier, Army& enemy);
    /// Raises the shields of every living caster of the army, one line each.
    void CastShields(Army& army);
    /// Every losing unit loses the share of its goods that matches its dead; half of the
    /// loss goes into the spoils.
    void TakeSpoils(const AList& losers, SpoilList& spoils);

    /// The generator every draw of this battle comes from.
    RandomState& Random() const { return random; }
    /// The lines written so far.
    const BattleLines& Lines() const { return lines; }
    /// Attacks made so far: normal strikes, camel charges and every attack of a special.
    int64_t AttacksMade() const { return attacksMade; }
    /// Whether lines are kept; with BattleText::Skipped, AddLine keeps nothing.
    bool KeepsText() const { return keepsText; }
    /// The side that won, once Run has fought the battle.
    BattleWinner Winner() const { return winner; }
    /// Numbered rounds fought, 0 to MAX_ROUNDS (free rounds not counted).
    int RoundsFought() const { return roundsFought; }
    /// Silver among the spoils the winner shared out; 0 when none or undecided.
    int64_t SpoilsSilver() const { return spoilsSilver; }

private:
    /// The pursuit, the casualties and the spoils of a decided battle.
    void FinishDecided(Army& loser, Army& winner, const AList& loserLocations);
    /// The casualties of a battle that nobody won.
    void FinishUndecided(Army& attackers, Army& defenders);
    /// The turns of a round: every waiting soldier of both armies (bothAct) or of the
    /// first alone acts once, in an order drawn, while both armies live (battle_turns.cpp).
    void Turns(Army& first, Army& second, bool bothAct);
    /// Makes one Attack call of a special and counts its attacks; returns Attack's result.
    int SpecialStrike(Soldier& soldier, Army& enemy, uint32_t range, int kind, int effect);

    BattleLines lines;  // the battle text
    RandomState& random;
    BattleMemory* memory = nullptr;  // not owned
    bool keepsText = true;
    int64_t attacksMade = 0;
    BattleWinner winner = BattleWinner::Neither;
    int roundsFought = 0;
    int64_t spoilsSilver = 0;
    BattleProgress* progress = nullptr;  // not owned
    FightClock* fightClock = nullptr;    // not owned
};

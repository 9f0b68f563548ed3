#include "setup/main_doc.h"

#include "setup/replace_file.h"

#include <cerrno>

CMainDoc::CMainDoc(std::string dir) { SetProgramDir(std::move(dir)); }

CMainDoc::~CMainDoc() = default;

void CMainDoc::SetProgramDir(std::string dir) {
    programDir = std::move(dir);
    resultsPath = programDir + RESULTS_FILE_NAME;
}

bool CMainDoc::StartUp() {
    documentPath.clear();
    modified = true;
    if (!MakeContainers()) return false;
    // A missing "tbs.dat" leaves the fresh set-up; a bad one has shown its load error.
    ReadBattleFile(SetUpPath());
    modified = false;
    return true;
}

bool CMainDoc::MakeContainers() {
    // The containers are made once; the views keep pointers to them.
    if (containersReady) return true;
    designUnit = std::make_unique<Unit>();
    attackerUnits = std::make_unique<UnitList>();
    attackerObjects = std::make_unique<ObjectList>();
    defenderUnits = std::make_unique<UnitList>();
    defenderObjects = std::make_unique<ObjectList>();
    containersReady = true;
    return true;
}

// Deviation: the game's simulator writes "tbs.dat" only when a battle file was read during
// the run, so a player who starts without one, designs armies and closes the window loses
// them without a word. Here any change to the set-up or the form's settings arms the
// autosave as well (NoteSetUpChanged, PutSettings, LoadUnitFile); a run without a change
// still writes nothing.
// The document itself says nothing of a "tbs.dat" that cannot be written; it tells its
// caller, which may tell the user (the desktop program does).
bool CMainDoc::ShutDown() {
    const bool saved = !(autosaveArmed && containersReady) || WriteBattleFile(SetUpPath());
    const int error = errno;
    // Buildings own their units and the lists own their elements.
    designUnit.reset();
    attackerUnits.reset();
    attackerObjects.reset();
    defenderUnits.reset();
    defenderObjects.reset();
    DiscardResults();
    FreeReport();
    autosaveArmed = false;
    containersReady = false;
    errno = error;  // as the failed write left it, for the caller's message
    return saved;
}

void CMainDoc::DiscardResults() {
    attackerSurvivors.reset();
    defenderSurvivors.reset();
    attackerBattleBuildings.clear();
    defenderBattleBuildings.clear();
    battleText.reset();
}

namespace {

/// Forgets the buildings of the last battle that the side no longer holds: once gone,
/// a building stays gone, even if a new one later takes its address.
void ForgetGoneBuildings(std::unordered_set<const Object*>& kept, const ObjectList& buildings) {
    if (kept.empty()) return;
    std::unordered_set<const Object*> held;
    for (const Object* o = buildings.First(); o; o = ObjectList::Next(o)) held.insert(o);
    std::erase_if(kept, [&held](const Object* o) { return !held.contains(o); });
}

}  // namespace

void CMainDoc::NumberAttackers() {
    if (!containersReady) return;
    ForgetGoneBuildings(attackerBattleBuildings, *attackerObjects);
    const int next = attackerUnits->Renumber(ATTACKER_FIRST_UNIT);
    attackerObjects->RenumberUnits(next);
    attackerObjects->Renumber(ATTACKER_FIRST_OBJECT);
}

void CMainDoc::NumberDefenders() {
    if (!containersReady) return;
    ForgetGoneBuildings(defenderBattleBuildings, *defenderObjects);
    const int next = defenderUnits->Renumber(DEFENDER_FIRST_UNIT);
    defenderObjects->RenumberUnits(next);
    defenderObjects->Renumber(DEFENDER_FIRST_OBJECT);
}

bool CMainDoc::CanRunBattle() const { return containersReady && Refusal() == BattleRefusal::None; }

bool CMainDoc::HasSurvivors() const { return attackerSurvivors && defenderSurvivors; }

bool CMainDoc::HasResults() const { return battleText && HasSurvivors(); }

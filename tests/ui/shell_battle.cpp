/*
 * Puts small armies straight into the document and starts battles through the menu. RunBattle
 * calls GiveArmies only if no battle can be run yet, so its counts are ignored otherwise.
 */
#include "shell_battle.h"

#include "setup/main_doc.h"
#include "ui/main_frame.h"
#include "ui/resource_ids.h"
#include "ui/tbs_document.h"
#include "ui_harness.h"

namespace ui_test {

namespace {

constexpr int kPlainsman = 3;  // ItemTypes rows
constexpr int kSword = 27;

Unit* NewUnit(const char* name, int men, int swords)
{
    auto* unit = new Unit;
    unit->SetName(name);
    unit->SetItem(kPlainsman, men);
    if (swords > 0) unit->SetItem(kSword, swords);
    return unit;
}

}  // namespace

void GiveArmies(int attackers, int defenders)
{
    // Adds to the lists without emptying them, so a second call gives each side another unit.
    Doc().AttackerUnits()->Append(NewUnit("Horde", attackers, attackers));
    Doc().DefenderUnits()->Append(NewUnit("Guards", defenders, 0));
    Frame().Document()->UpdateViews(0);
    Pump();
}

void RunBattle(int attackers, int defenders)
{
    if (!Doc().CanRunBattle()) GiveArmies(attackers, defenders);
    ChooseMenu(ID_RUN_BATTLE);
    EXPECT_EQ(Frame().CurrentView(), VIEW_RESULTS);
}

}  // namespace ui_test

#pragma once

#include "odds/odds_json.h"
#include "odds/odds_report.h"
#include "odds/odds_run.h"
#include "odds/odds_setup.h"
#include "tests/setup/mage_duel.h"
#include "tests/setup/setup_support.h"

#include <memory>

/// A document holding one loose unit a side, each `men` plainsmen with the items given
/// (a sword and plate armour when asked), numbered; the design unit is left alone.
inline void BuildLines(CMainDoc& doc, int attackers, int defenders, bool armedAttackers, bool armedDefenders) {
    auto side = [](const char* name, int men, bool armed) {
        auto unit = NewUnit(name, I_PLAINSMAN, men);
        if (armed) {
            unit->SetItem(I_SWORD, men);
            unit->SetItem(I_PLATE_ARMOR, men);
        }
        return unit;
    };
    if (attackers > 0) doc.AttackerUnits()->Append(side("Raiders", attackers, armedAttackers).release());
    if (defenders > 0) doc.DefenderUnits()->Append(side("Guards", defenders, armedDefenders).release());
    doc.NumberAttackers();
    doc.NumberDefenders();
}

/// The report of a run of the set-up with the request.
inline OddsReport RunReport(const OddsSetUp& setUp, const OddsRequest& request) {
    return MakeReport(setUp, RunOdds(setUp, request));
}

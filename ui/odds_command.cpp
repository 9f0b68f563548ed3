// "Estimate Odds..." of the design form: enabled exactly when "Run Battle" is.

#include "setup/main_doc.h"
#include "ui/main_form.h"
#include "ui/main_frame.h"
#include "ui/odds_window.h"

void CMainForm::OnEstimateOdds()
{
    CMainDoc* doc = Doc();
    if (!doc || !doc->CanRunBattle())
        return;
    // The odds are those of the battle "Run Battle" would fight: on the terrain the box shows now.
    StoreSettings();
    OpenOddsWindow(MainFrame(), *doc);
}

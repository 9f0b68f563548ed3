#pragma once

// Set-ups for the shell's tests, made through the document as a loaded file would.

namespace ui_test {

/// Gives the attackers one unit of `attackers` plainsmen with swords and the
/// defenders one unit of `defenders` plainsmen, and refreshes the shown view.
void GiveArmies(int attackers, int defenders);

/// Gives both sides armies (unless they have some), then chooses "Run Battle" in the
/// menu; the results view is shown afterwards.
void RunBattle(int attackers = 20, int defenders = 5);

}  // namespace ui_test

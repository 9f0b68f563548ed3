#pragma once

#include <wx/dialog.h>

#include <cstdint>
#include <string>

class BattleProgress;
class OddsSetUp;
class wxTextCtrl;

/// The whole text of battle `battle` of the run with seed `seed`, fought again on the
/// set-up: what "battle.txt" would hold had that battle been fought by "Run Battle".
/// Empty when it was stopped through `progress` (nullptr: it cannot be).
std::string SampleBattleText(const OddsSetUp& setUp, uint32_t seed, int64_t battle,
                             BattleProgress* progress = nullptr);

// A read-only window with one sample battle's text, beside the odds window it came
// from and closed with it.
class COddsBattleText : public wxDialog {
public:
    COddsBattleText(wxWindow* parent, const std::string& title, const std::string& text);

    /// The text box, for the tests.
    wxTextCtrl* TextBox() const { return box; }

private:
    wxTextCtrl* box = nullptr;
};

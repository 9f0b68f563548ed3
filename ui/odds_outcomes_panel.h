#pragma once

#include <wx/scrolwin.h>

#include <cstdint>
#include <functional>
#include <vector>

struct OddsReport;
class wxButton;

// The outcome classes of an odds run, most frequent first: one line per class with
// its share, its winner, the units that lived through it, and a button that shows
// the class's first battle, fought again from its seed and number.
class COddsOutcomesPanel : public wxScrolledWindow {
public:
    /// `show` is called with the battle number when a class's button is pressed.
    COddsOutcomesPanel(wxWindow* parent, std::function<void(int64_t battle)> show);

    /// Lists the classes of the run (at most MAX_SHOWN; a line says how many more).
    void ShowOutcomes(const OddsReport& report);

    /// The buttons shown, most frequent class first, and the battle each shows.
    const std::vector<wxButton*>& Buttons() const { return buttons; }
    const std::vector<int64_t>& SampleBattles() const { return battles; }

    static constexpr std::size_t MAX_SHOWN = 40;

private:
    std::function<void(int64_t)> show;
    std::vector<wxButton*> buttons;
    std::vector<int64_t> battles;
};

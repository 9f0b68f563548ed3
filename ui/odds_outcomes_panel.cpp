/*
 * Fills a scrolled grid of four columns with the outcome classes of a finished run: share, winner,
 * survivors and a button. ShowOutcomes rebuilds everything from the report each time, and a button
 * hands its class's first battle number to the callback given at construction. The button and
 * battle lists are filled together, so equal positions belong to the same class.
 */
#include "ui/odds_outcomes_panel.h"

#include "odds/odds_report.h"
#include "ui/odds_text.h"
#include "ui/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <string>

namespace {

const char* WinnerText(BattleWinner winner)
{
    switch (winner) {
        case BattleWinner::Attackers: return "Attackers win";
        case BattleWinner::Defenders: return "Defenders win";
        case BattleWinner::Neither: return "Neither side wins";
    }
    return "";
}

/// "Survivors: 1000 Horde, 2000 Guards", or "Nobody survives".
std::string SurvivorsText(const OutcomeClass& outcome, const OddsReport& report)
{
    std::string text;
    // A number that matches no unit of the report is still listed, just without a name.
    for (int32_t number : outcome.survivors) {
        text += text.empty() ? "Survivors: " : ", ";
        text += std::to_string(number);
        for (const OddsUnit& unit : report.units)
            if (unit.number == number) text += " " + unit.name;
    }
    return text.empty() ? "Nobody survives" : text;
}

}  // namespace

COddsOutcomesPanel::COddsOutcomesPanel(wxWindow* parent, std::function<void(int64_t battle)> show)
    : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL | wxBORDER_THEME),
      show(std::move(show))
{
    SetScrollRate(0, FromDIP(10));
    SetSizer(new wxFlexGridSizer(4, FromDIP(wxSize(12, 2))));
}

void COddsOutcomesPanel::ShowOutcomes(const OddsReport& report)
{
    Freeze();
    // The old buttons are deleted here, so the list of pointers to them has to be emptied as well.
    DestroyChildren();
    buttons.clear();
    battles.clear();
    auto* grid = new wxFlexGridSizer(4, FromDIP(wxSize(12, 2)));
    // The survivors' column takes the spare width; its text is cut with an ellipsis when too long,
    // and the tooltip below shows it whole.
    grid->AddGrowableCol(2, 1);

    const std::vector<OutcomeClass> classes = OutcomeClasses(report);  // most frequent first
    // At least 1, so that the shares can be divided by it even for a run without battles.
    const int64_t total = std::max<int64_t>(report.tally.Battles(), 1);
    const int flags = wxALIGN_CENTER_VERTICAL;
    for (std::size_t i = 0; i < classes.size() && i < MAX_SHOWN; ++i) {
        const OutcomeClass& outcome = classes[i];
        const std::string share = PercentText(static_cast<double>(outcome.battles) / static_cast<double>(total));
        grid->Add(new wxStaticText(this, wxID_ANY, ToWx(share)), 0, flags | wxALIGN_RIGHT | wxLEFT, FromDIP(4));
        grid->Add(new wxStaticText(this, wxID_ANY, WinnerText(outcome.winner)), 0, flags);
        auto* survivors = new wxStaticText(this, wxID_ANY, ToWx(SurvivorsText(outcome, report)), wxDefaultPosition,
                                           wxDefaultSize, wxST_ELLIPSIZE_END);
        survivors->SetToolTip(survivors->GetLabel());
        grid->Add(survivors, 1, flags | wxEXPAND);
        // Copied into the button's handler, which outlives the list of classes made in this call.
        const int64_t battle = outcome.firstBattle;
        auto* button = new wxButton(this, wxID_ANY, ToWx("Show Battle " + CountText(battle)));
        button->Bind(wxEVT_BUTTON, [this, battle](wxCommandEvent&) { show(battle); });
        grid->Add(button, 0, flags | wxEXPAND | wxRIGHT, FromDIP(4));
        buttons.push_back(button);
        battles.push_back(battle);
    }
    if (classes.size() > MAX_SHOWN) {
        // Two empty cells move the closing line into the survivors' column. With 45 classes it
        // reads "and 5 rarer outcomes".
        grid->AddSpacer(0);
        grid->AddSpacer(0);
        grid->Add(new wxStaticText(this, wxID_ANY,
                                   ToWx("and " + CountText(static_cast<int64_t>(classes.size() - MAX_SHOWN)) +
                                        " rarer outcomes")),
                  0, flags);
    }
    // Passing true deletes the sizer of the previous filling.
    SetSizer(grid, true);
    // The scrolling range must be worked out again from the new contents.
    FitInside();
    Scroll(0, 0);
    Thaw();
}

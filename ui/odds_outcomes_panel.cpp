#include "ui/odds_outcomes_panel.h"

#include "odds/odds_run.h"
#include "odds/odds_setup.h"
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
std::string SurvivorsText(const OutcomeKey& key, const OddsSetUp& setUp)
{
    std::string text;
    const std::vector<OddsUnit>& units = setUp.Units();
    for (std::size_t i = 0; i < units.size() && i < key.survivors.size(); ++i) {
        if (!key.survivors[i]) continue;
        text += text.empty() ? "Survivors: " : ", ";
        text += std::to_string(units[i].number) + " " + units[i].name;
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

void COddsOutcomesPanel::ShowOutcomes(const OddsResult& result, const OddsSetUp& setUp)
{
    Freeze();
    DestroyChildren();
    buttons.clear();
    battles.clear();
    auto* grid = new wxFlexGridSizer(4, FromDIP(wxSize(12, 2)));
    grid->AddGrowableCol(2, 1);

    // Most frequent first; of equal ones, the one met first.
    using Entry = std::pair<const OutcomeKey*, const OutcomeCount*>;
    std::vector<Entry> classes;
    for (const auto& [key, count] : result.tally.outcomes) classes.emplace_back(&key, &count);
    std::sort(classes.begin(), classes.end(), [](const Entry& a, const Entry& b) {
        if (a.second->battles != b.second->battles) return a.second->battles > b.second->battles;
        return a.second->firstBattle < b.second->firstBattle;
    });

    const int64_t total = std::max<int64_t>(result.tally.Battles(), 1);
    const int flags = wxALIGN_CENTER_VERTICAL;
    for (std::size_t i = 0; i < classes.size() && i < MAX_SHOWN; ++i) {
        const auto& [key, count] = classes[i];
        grid->Add(new wxStaticText(this, wxID_ANY,
                                   ToWx(PercentText(static_cast<double>(count->battles) / static_cast<double>(total)))),
                  0, flags | wxALIGN_RIGHT | wxLEFT, FromDIP(4));
        grid->Add(new wxStaticText(this, wxID_ANY, WinnerText(key->winner)), 0, flags);
        auto* survivors = new wxStaticText(this, wxID_ANY, ToWx(SurvivorsText(*key, setUp)), wxDefaultPosition,
                                           wxDefaultSize, wxST_ELLIPSIZE_END);
        survivors->SetToolTip(survivors->GetLabel());
        grid->Add(survivors, 1, flags | wxEXPAND);
        const int64_t battle = count->firstBattle;
        auto* button = new wxButton(this, wxID_ANY, ToWx("Show Battle " + CountText(battle)));
        button->Bind(wxEVT_BUTTON, [this, battle](wxCommandEvent&) { show(battle); });
        grid->Add(button, 0, flags | wxRIGHT, FromDIP(4));
        buttons.push_back(button);
        battles.push_back(battle);
    }
    if (classes.size() > MAX_SHOWN) {
        grid->AddSpacer(0);
        grid->Add(new wxStaticText(this, wxID_ANY,
                                   ToWx("and " + CountText(static_cast<int64_t>(classes.size() - MAX_SHOWN)) +
                                        " rarer outcomes")),
                  0, flags);
    }
    SetSizer(grid, true);
    FitInside();
    Scroll(0, 0);
    Thaw();
}

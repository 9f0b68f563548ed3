/*
 * Shows the units of the document's report as a tree of regions, buildings and units, and hands
 * the selected ones to the document's logic. Each tree line carries a ReportItem pointing into the
 * report, and the button handlers read the selection back through it. A handler that finds
 * something to act on changes the set-up, then refreshes the views, then shows a line of news. The
 * lines hold plain pointers, so the report must stay in place, its unit lists unmoved, while the
 * tree is used.
 */
#include "ui/report_units_dlg.h"

#include "report/unit_report.h"
#include "rules/terrain_types.h"
#include "setup/main_doc.h"
#include "ui/dialog_layout.h"
#include "ui/tbs_document.h"
#include "ui/wx_text.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/treectrl.h>

#include <unordered_set>

namespace {

// In dialog units, like the rows below: Close ends at 363 + 50 = 413, which leaves the same margin
// of 7 as on the left, and the buttons end at 228 + 14 = 242 of the height.
constexpr int kWidth = 420;
constexpr int kHeight = 250;
// The tree stands between the heading and the two lines of news (dialog units).
constexpr int kTreeX = 7, kTreeY = 18, kTreeW = 406, kTreeH = 180;

//  id                         kind           text                                                           x    y    w    h
const ControlRow kReportUnits[] = {
    {-1,                        CTL_LABEL,     "Your units (*, in bold) and others' (-): select several with Ctrl or Shift; a building stands for all its units.",
                                                                                                             7,   7, 406,   8},
    {IDC_REPORT_SKIPPED,        CTL_LABEL,     "",                                                           7, 202, 406,   8},
    {IDC_REPORT_DONE,           CTL_LABEL,     "",                                                           7, 212, 406,   8},
    {IDC_REPORT_ADD_ATTACKERS,  CTL_BUTTON,    "Add to Attackers",                                           7, 228,  70,  14},
    {IDC_REPORT_ADD_DEFENDERS,  CTL_BUTTON,    "Add to Defenders",                                          81, 228,  70,  14},
    {IDC_REPORT_COPY_TO_DESIGN, CTL_BUTTON,    "Copy to Design",                                           155, 228,  70,  14},
    {IDC_REPORT_TERRAIN,        CTL_BUTTON,    "Use Region's Terrain",                                     229, 228,  80,  14},
    {IDC_REPORT_CLOSE,          CTL_BUTTON,    "Close",                                                    363, 228,  50,  14},
};

// Above this many lines the regions start folded: the tree stays quick to open.
constexpr std::size_t kUnfoldedLines = 2000;

// What a line of the tree stands for.
struct ReportItem : wxTreeItemData {
    ReportItem(const ReportRegion* region, const ReportBuilding* building, const ReportUnit* unit)
        : region(region), building(building), unit(unit) {}
    // Set on region, building and unit lines alike, so that any of them can name its region. The
    // tree deletes the ReportItem with its line, but not what it points to.
    const ReportRegion* region;
    const ReportBuilding* building;  // a building's line, or the building of a unit's
    const ReportUnit* unit;          // nullptr on region and building lines
    bool filled = false;             // a region's line: its lines under it are made
};

// Zero takes the plural: "0 units", "1 unit", "2 units".
std::string Plural(std::size_t n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string SkippedText(const UnitReport& report)
{
    std::string text = Plural(report.UnitCount(), "unit", "units") + " in " +
                       Plural(report.regions.size(), "region", "regions") + ".";
    const EntryTally& tally = report.tally;
    // One count above zero is enough to show both, so 2 items and no skills read "2 items and 0
    // skills".
    if (tally.skippedItems || tally.skippedSkills)
        text += " Left out, as the tables do not know them: " + Plural(tally.skippedItems, "item", "items") +
                " and " + Plural(tally.skippedSkills, "skill", "skills") + ".";
    if (report.cutShort)
        text += " Only the first " + std::to_string(MAX_REPORT_ENTRIES) + " entries were read.";
    return text;
}

}  // namespace

CReportUnitsDlg::CReportUnitsDlg(wxWindow* parent, CTbsDocument& document)
    : wxDialog(parent, wxID_ANY, "Units from Report"), document(document)
{
    SetClientSize(DialogSize(this, kWidth, kHeight));
    // The root is hidden, so regions look like top lines. GetSelections, which the handlers rely
    // on, needs the multiple-selection style.
    tree = new wxTreeCtrl(this, WxId(IDC_REPORT_TREE), wxDefaultPosition, wxDefaultSize,
                          wxTR_DEFAULT_STYLE | wxTR_HIDE_ROOT | wxTR_MULTIPLE);
    tree->SetSize(DialogRect(this, kTreeX, kTreeY, kTreeW, kTreeH));
    // Has to run before the tab order is set and the news label is looked up, as both need
    // controls made here.
    CreateControls(this, kReportUnits);
    // The tree comes first in the tab order, before the buttons.
    tree->MoveBeforeInTabOrder(FindWindow(WxId(IDC_REPORT_SKIPPED)));
    done = ControlOf<wxStaticText>(this, IDC_REPORT_DONE);
    // Escape then acts as the Close button and runs the same handler.
    SetEscapeId(WxId(IDC_REPORT_CLOSE));

    auto on = [this](int id, auto action) {
        // The action is copied into the handler, which outlives this constructor; a reference to
        // it would dangle.
        Bind(wxEVT_BUTTON, [this, action](wxCommandEvent&) { action(); }, WxId(id));
    };
    on(IDC_REPORT_ADD_ATTACKERS, [this] { AddToSide(true); });
    on(IDC_REPORT_ADD_DEFENDERS, [this] { AddToSide(false); });
    on(IDC_REPORT_COPY_TO_DESIGN, [this] { CopyToDesign(); });
    on(IDC_REPORT_TERRAIN, [this] { TakeTerrain(); });
    on(IDC_REPORT_CLOSE, [this] {
        // EndModal is valid only in a modal dialog. Otherwise the window is just hidden, and keeps
        // its tree and selection for the next time it is shown.
        if (IsModal())
            EndModal(wxID_CANCEL);
        else
            Hide();
    });
    Fill();
    CentreOnParent();
}

// Makes the region lines, and the lines under them when the report is small. Without a report the
// tree stays empty and the label above the news blank.
void CReportUnitsDlg::Fill()
{
    const UnitReport* report = document.Logic().ReportUnits();
    const wxTreeItemId root = tree->AddRoot("Report");
    if (!report)
        return;
    ControlOf<wxStaticText>(this, IDC_REPORT_SKIPPED)->SetLabel(ToWx(SkippedText(*report)));

    // A small report opens unfolded; in a large one a region's lines are made when it is
    // first unfolded, so that the window opens at once.
    const bool unfold = report->UnitCount() + report->regions.size() <= kUnfoldedLines;
    // Comes for building lines too, and for regions already filled; FillRegion returns at once for
    // those.
    tree->Bind(wxEVT_TREE_ITEM_EXPANDING, [this](wxTreeEvent& event) {
        FillRegion(event.GetItem());
        event.Skip();
    });
    for (const auto& region : report->regions) {
        const std::string name = region->name.empty() ? "Units before any region" : region->name;
        const wxTreeItemId regionItem =
            tree->AppendItem(root, ToWx(name), -1, -1, new ReportItem(region.get(), nullptr, nullptr));
        // A region with nothing in it gets no unfold button.
        if (region->units.empty() && region->buildings.empty())
            continue;
        if (unfold) {
            FillRegion(regionItem);
            tree->ExpandAllChildren(regionItem);
        } else {
            // Shows the unfold button though no lines exist yet; without it the user could not
            // unfold the region and its lines would never be made.
            tree->SetItemHasChildren(regionItem, true);
        }
    }
}

// Makes the lines under a region line, once: loose units first, then each building with its units.
void CReportUnitsDlg::FillRegion(wxTreeItemId regionItem)
{
    auto* item = dynamic_cast<ReportItem*>(tree->GetItemData(regionItem));
    if (!item || item->unit || item->building || item->filled)
        return;
    // Without this mark, folding and unfolding a region would add its lines again.
    item->filled = true;
    const ReportRegion& region = *item->region;
    auto addUnit = [this, &region](wxTreeItemId parent, const ReportUnit& unit) {
        // Keeps the address of the unit inside the report's own list, so the loops below must pass
        // references, not copies.
        const wxTreeItemId line =
            tree->AppendItem(parent, ToWx(ReportUnitLine(unit)), -1, -1, new ReportItem(&region, unit.building, &unit));
        if (unit.own)
            tree->SetItemBold(line);
    };
    for (const ReportUnit& unit : region.units)
        addUnit(regionItem, unit);
    for (const auto& building : region.buildings) {
        const wxTreeItemId buildingItem = tree->AppendItem(regionItem, ToWx(ReportBuildingLine(*building)), -1, -1,
                                                           new ReportItem(&region, building.get(), nullptr));
        for (const ReportUnit& unit : building->units)
            addUnit(buildingItem, unit);
    }
}

// The units behind the selected lines, each once, in the order the tree gives them. A building of
// three units selected together with one of those units gives three, not four. Region lines add
// none.
std::vector<const ReportUnit*> CReportUnitsDlg::SelectedUnits() const
{
    wxArrayTreeItemIds selected;
    tree->GetSelections(selected);
    std::vector<const ReportUnit*> units;
    std::unordered_set<const ReportUnit*> taken;
    auto take = [&](const ReportUnit* unit) {
        if (unit && taken.insert(unit).second)
            units.push_back(unit);
    };
    for (const wxTreeItemId id : selected) {
        const auto* item = dynamic_cast<const ReportItem*>(tree->GetItemData(id));
        if (!item)
            continue;
        // The unit is tested first because the line of a unit in a building carries the building
        // too; the other way round, selecting one unit would take them all.
        if (item->unit)
            take(item->unit);
        else if (item->building)
            for (const ReportUnit& unit : item->building->units)
                take(&unit);
    }
    return units;
}

// With lines of several regions selected, the first one the tree returns decides; nullptr when
// nothing is selected.
const ReportRegion* CReportUnitsDlg::SelectedRegion() const
{
    wxArrayTreeItemIds selected;
    tree->GetSelections(selected);
    for (const wxTreeItemId id : selected)
        if (const auto* item = dynamic_cast<const ReportItem*>(tree->GetItemData(id)))
            return item->region;
    return nullptr;
}

void CReportUnitsDlg::AddToSide(bool attackers)
{
    const std::vector<const ReportUnit*> units = SelectedUnits();
    if (units.empty()) {
        Done("Select the units to add first.");
        return;
    }
    document.Logic().AddReportUnits(attackers, units);
    // Must follow the change, so that the views draw the new armies.
    document.UpdateViews(0);
    Done(Plural(units.size(), "unit", "units") + " added to the " + (attackers ? "attackers." : "defenders."));
}

// The design takes one unit, so with several selected only the first is copied.
void CReportUnitsDlg::CopyToDesign()
{
    const std::vector<const ReportUnit*> units = SelectedUnits();
    if (units.empty()) {
        Done("Select the unit to copy first.");
        return;
    }
    document.Logic().CopyReportUnitToDesign(*units.front());
    document.UpdateViews(0);
    Done(TextOf(units.front()->unit->name.get()) + std::string(" copied to the design unit."));
}

void CReportUnitsDlg::TakeTerrain()
{
    const ReportRegion* region = SelectedRegion();
    // Stays nullptr without a region or when the lookup finds no terrain type; the battle's
    // terrain is then left as it was.
    const TerrainType* terrain = region ? TerrainTypeAt(region->terrain) : nullptr;
    if (!terrain) {
        Done("Select a line of a region first.");
        return;
    }
    document.Logic().SetTerrain(region->terrain);
    document.UpdateViews(0);
    Done(std::string("The battle is fought on ") + terrain->name + ".");
}

// Replaces the previous news, so only the outcome of the last button shows.
void CReportUnitsDlg::Done(const std::string& text)
{
    done->SetLabel(ToWx(text));
}

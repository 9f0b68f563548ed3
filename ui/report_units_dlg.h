#pragma once

#include <wx/dialog.h>
#include <wx/treebase.h>

#include <string>
#include <vector>

class CTbsDocument;
class wxStaticText;
class wxTreeCtrl;
struct ReportRegion;
struct ReportUnit;

// The window's own controls; their numbers matter only inside it.
enum ReportUnitsControl {
    IDC_REPORT_TREE = 1201,
    IDC_REPORT_ADD_ATTACKERS = 1202,
    IDC_REPORT_ADD_DEFENDERS = 1203,
    IDC_REPORT_COPY_TO_DESIGN = 1204,
    IDC_REPORT_TERRAIN = 1205,
    IDC_REPORT_CLOSE = 1206,
    IDC_REPORT_SKIPPED = 1207,  // what the report held that could not be read
    IDC_REPORT_DONE = 1208,     // what the last command did
};

// "Units from Report": the regions of the imported report as a tree, each with its units
// and its buildings holding theirs. The player selects units (several at once; a
// building's line stands for all its units) and adds copies to either side or copies one
// to the design unit, or takes a region's terrain for the battle. Every change goes
// through the set-up document, which then updates its views; the report is not changed.
class CReportUnitsDlg : public wxDialog {
public:
    CReportUnitsDlg(wxWindow* parent, CTbsDocument& document);

    /// The tree of regions, buildings and units.
    wxTreeCtrl& Tree() const { return *tree; }
    /// The units the selection stands for, in the tree's order, each once.
    std::vector<const ReportUnit*> SelectedUnits() const;
    /// The region of the first selected line; nullptr when nothing is selected.
    const ReportRegion* SelectedRegion() const;

    /// "Add to Attackers", "Add to Defenders": copies of the selected units join the side.
    void AddToSide(bool attackers);
    /// "Copy to Design": the design unit becomes a copy of the first selected unit.
    void CopyToDesign();
    /// "Use Region's Terrain": the battle is fought on the selected region's terrain.
    void TakeTerrain();

private:
    void Fill();
    /// Makes the lines of a region's units and buildings under its line, once.
    void FillRegion(wxTreeItemId regionItem);
    /// Shows what the last command did.
    void Done(const std::string& text);

    CTbsDocument& document;
    wxTreeCtrl* tree = nullptr;
    wxStaticText* done = nullptr;
};

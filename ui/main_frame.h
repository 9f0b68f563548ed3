#pragma once

#include "ui/command_table.h"
#include "ui/view_contract.h"

#include <wx/docview.h>

class CBattleReport;
class CTbsDocument;
class wxBoxSizer;

// The main window: menu 128 and one of the two views filling the client area. A
// menu command goes to the shown view first, then here, then to the application.
class CMainFrame : public wxDocParentFrame {
public:
    explicit CMainFrame(wxDocManager* manager);
    ~CMainFrame() override;

    /// The view now shown: VIEW_DESIGN_FORM or VIEW_RESULTS (0 before the first view).
    int CurrentView() const { return currentView; }
    /// The design form; nullptr before start-up made it.
    CFormView* DesignForm() const { return designForm; }
    /// The results view; nullptr until it is first shown.
    CBattleReport* ResultsView() const { return resultsView; }
    /// The view shown now; nullptr before start-up.
    CFormView* ShownView() const;
    /// The document of the views; nullptr before start-up and after the end.
    CTbsDocument* Document() const;

    /// Queues ShowView (kind, hint) behind the command now running.
    void RequestView(int kind, int hint);
    /// True while a view switch is queued and not yet carried out.
    bool ViewSwitchPending() const { return pendingSwitches > 0; }
    /// Fits the client area to the view's template and fixes the window's size.
    void FitToView(const CFormView& view);
    /// Hides the window and ends the program without offering to save.
    void ExitWithoutAsking();

    // For CFormView: a new view registers itself; the first one is shown at once.
    void AdoptView(CFormView* view);
    void ForgetView(CFormView* view);

private:
    void DoShowView(int kind, int hint);
    void ShowPanelOf(CFormView* view);
    void MakeResizable();
    void OnCloseWindow(wxCloseEvent& event);

    static std::span<const CommandRow<CMainFrame>> Commands();
    void OnAbout();
    void OnUpdateArmies();
    bool HasSurvivors() const;
    bool DesignFormShown() const;

    CFormView* designForm = nullptr;
    CBattleReport* resultsView = nullptr;
    int currentView = 0;
    int pendingSwitches = 0;  // RequestView calls not yet carried out
    wxBoxSizer* sizer = nullptr;
};

/// The main window while it exists, else nullptr.
CMainFrame* TheMainFrame();

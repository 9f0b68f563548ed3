/*
 * Runs the main window, which shows either the design form or the battle results and closes the
 * program in a set order. A switch is queued by RequestView and carried out by DoShowView after
 * the running command has returned. The results view is made at its first showing, and both views
 * are then kept for reuse. Only the shown view is attached to the document, so Document() finds it
 * through that view and the window itself must delete a hidden one.
 */
#include "ui/main_frame.h"

#include "setup/main_doc.h"
#include "ui/about_dlg.h"
#include "ui/app_icon.h"
#include "ui/battle_report.h"
#include "ui/command_table.h"
#include "ui/main_menu.h"
#include "ui/tbs_document.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/wupdlock.h>

namespace {

CMainFrame* theFrame = nullptr;

// Outer size limit in every state.
constexpr int kMaxOuterSize = 9999;

}  // namespace

CMainFrame* TheMainFrame()
{
    return theFrame;
}

CMainFrame::CMainFrame(wxDocManager* manager)
    : wxDocParentFrame(manager, nullptr, wxID_ANY, "Tessarine Battle Simulator")
{
    theFrame = this;
    SetIcon(AppIcon());
    SetMenuBar(CreateMainMenu());
    sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    BindCommands(this, Commands());
    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnCloseWindow, this);
}

CMainFrame::~CMainFrame()
{
    if (theFrame == this) theFrame = nullptr;
}

CFormView* CMainFrame::ShownView() const
{
    if (currentView == VIEW_DESIGN_FORM) return designForm;
    if (currentView == VIEW_RESULTS) return resultsView;
    return nullptr;
}

CTbsDocument* CMainFrame::Document() const
{
    CFormView* shown = ShownView();
    return shown ? dynamic_cast<CTbsDocument*>(shown->GetDocument()) : nullptr;
}

void CMainFrame::AdoptView(CFormView* view)
{
    if (view->Kind() == VIEW_DESIGN_FORM)
        designForm = view;
    else
        resultsView = static_cast<CBattleReport*>(view);
    // A view made later is only registered here. DoShowView sets currentView before it creates the
    // results view and does the showing itself.
    if (currentView != 0) return;
    // Start-up: the design form is the only view, fills the client area and is active.
    currentView = view->Kind();
    ShowPanelOf(view);
    FitToView(*view);
    view->Activate(true);
}

void CMainFrame::ForgetView(CFormView* view)
{
    if (view == designForm) designForm = nullptr;
    if (view == resultsView) resultsView = nullptr;
    // Detaching does not destroy the panel; it only keeps the sizer from holding a pointer to one
    // that is going away.
    if (view && view->Panel()) sizer->Detach(view->Panel());
}

void CMainFrame::RequestView(int kind, int hint)
{
    ++pendingSwitches;
    CallAfter([this, kind, hint] {
        // Lowered before the switch, so ViewSwitchPending() tells only of switches still waiting.
        // It is a count because two requests may be queued at once: 2, then 1, then 0.
        --pendingSwitches;
        DoShowView(kind, hint);
    });
}

void ShowView(int kind, int hint)
{
    if (CMainFrame* frame = TheMainFrame()) frame->RequestView(kind, hint);
}

void CMainFrame::ShowPanelOf(CFormView* view)
{
    wxPanel* panel = view->Panel();
    if (sizer->GetItem(panel) == nullptr) sizer->Add(panel, 1, wxEXPAND);
    panel->Show();
    Layout();
    if (auto* button = dynamic_cast<wxButton*>(view->DefaultItem())) button->SetDefault();
}

void CMainFrame::DoShowView(int kind, int hint)
{
    if (kind != VIEW_DESIGN_FORM && kind != VIEW_RESULTS) return;
    CFormView* previous = ShownView();
    if (previous && previous->Kind() == kind) return;
    // Must come before currentView changes: Document() asks the shown view, and the new one has no
    // document yet.
    CTbsDocument* document = Document();
    if (!document) return;

    wxWindowUpdateLocker noRepaint(this);
    currentView = kind;
    CFormView* target = kind == VIEW_DESIGN_FORM ? designForm : resultsView;
    if (target) {
        target->SetDocument(document);
    } else {
        target = new CBattleReport;
        target->SetDocument(document);
        target->OnCreate(document, 0);
    }
    if (kind == VIEW_DESIGN_FORM)
        FitToView(*target);
    else
        MakeResizable();

    // The old view is deactivated while still attached: the design form stores its settings then.
    if (previous) previous->Activate(false);
    ShowPanelOf(target);
    target->Activate(true);
    target->Panel()->SetFocus();

    // The old view leaves only after the new one has joined. By wxWidgets' default a document
    // deletes itself when its last view is removed.
    if (previous) {
        previous->Panel()->Hide();
        sizer->Detach(previous->Panel());
        document->RemoveView(previous);
        previous->SetDocument(nullptr);
    }
    Layout();
    document->UpdateViews(hint);
    Refresh();
}

void CMainFrame::FitToView(const CFormView& view)
{
    for (int pass = 0; pass < 2; ++pass) {
        // The limits of the earlier view are lifted first, or they would clamp the new size. Equal
        // minimum and maximum then fix the window.
        SetSizeHints(wxDefaultSize, wxDefaultSize);
        SetClientSize(view.TemplateSize());
        const wxSize outer = GetSize();
        SetSizeHints(outer, outer);
    }
    Layout();
}

// The results view may be dragged larger, and smaller down to the point where its
// controls would meet.
void CMainFrame::MakeResizable()
{
    wxSize minimum = resultsView ? resultsView->MinimumClientSize() : wxSize(0, 0);
    // Turns a client size into an outer one by adding the frame. With a client minimum of 400 x
    // 300 and a frame of 16 x 59 the result is 416 x 359; IncTo then raises either side that is
    // below the view's own outer minimum.
    minimum += GetSize() - GetClientSize();
    if (resultsView) minimum.IncTo(resultsView->MinimumOuterSize());
    SetSizeHints(minimum, wxSize(kMaxOuterSize, kMaxOuterSize));
}

void CMainFrame::ExitWithoutAsking()
{
    Hide();
    // Close(true) cannot be vetoed, so OnCloseWindow skips its question; the cleared flag keeps
    // the document from asking when it is closed.
    if (CTbsDocument* document = Document()) document->Modify(false);
    Close(true);
}

// Close button and the application's "Exit": the document may refuse (the user
// cancels the offer to save); then the window is hidden and everything ends.
void CMainFrame::OnCloseWindow(wxCloseEvent& event)
{
    // A battle still being fought reads the set-up: it is cancelled before anything closes.
    if (designForm) designForm->StopWork();
    CTbsDocument* document = Document();
    if (event.CanVeto() && document && !document->OnSaveModified()) {
        event.Veto();
        return;
    }
    Hide();
    // A hidden view is not the document's; it ends here, before the document.
    CFormView* shown = ShownView();
    if (designForm && designForm != shown) delete designForm;
    if (resultsView && resultsView != shown) delete resultsView;
    if (GetDocumentManager()) GetDocumentManager()->CloseDocuments(true);
    Destroy();
}

// The save row has no action: it only greys the command while the results are shown, and the
// design form does the saving.
std::span<const CommandRow<CMainFrame>> CMainFrame::Commands()
{
    //                                     id                   action                        enable rule
    static const CommandRow<CMainFrame> rows[] = {
        {ID_APP_ABOUT,        &CMainFrame::OnAbout,        nullptr},
        {ID_UPDATE_ARMIES,    &CMainFrame::OnUpdateArmies, &CMainFrame::HasSurvivors},
        {ID_FILE_SAVE_BATTLE, nullptr,                     &CMainFrame::DesignFormShown},
    };
    return rows;
}

void CMainFrame::OnAbout()
{
    CAboutDlg about(this);
    about.ShowModal();
}

void CMainFrame::OnUpdateArmies()
{
    CTbsDocument* document = Document();
    if (!document) return;
    document->Logic().UpdateArmiesWithSurvivors();
    document->Logic().NoteSetUpChanged();
    // Comes last, so that the views read the armies already replaced.
    document->UpdateViews(1);
}

bool CMainFrame::HasSurvivors() const
{
    CTbsDocument* document = Document();
    return document && document->Logic().HasSurvivors();
}

bool CMainFrame::DesignFormShown() const
{
    return currentView == VIEW_DESIGN_FORM;
}

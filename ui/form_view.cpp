#include "ui/view_contract.h"

#include "ui/dialog_layout.h"
#include "ui/main_frame.h"
#include "ui/tbs_document.h"

CFormView::CFormView(ViewKind kind, int templateWidth, int templateHeight)
    : kind(kind), templateWidth(templateWidth), templateHeight(templateHeight)
{
}

CFormView::~CFormView()
{
    if (CMainFrame* frame = TheMainFrame()) frame->ForgetView(this);
    if (panel) panel->Destroy();
}

CMainDoc* CFormView::Doc() const
{
    auto* document = dynamic_cast<CTbsDocument*>(GetDocument());
    return document ? &document->Logic() : nullptr;
}

wxSize CFormView::TemplateSize() const
{
    return panel ? DialogSize(panel.get(), templateWidth, templateHeight) + growth : wxSize(0, 0);
}

CMainFrame* CFormView::MainFrame() const
{
    return TheMainFrame();
}

// The panel is a borderless child of the main window; the window shows it.
bool CFormView::OnCreate(wxDocument*, long)
{
    CMainFrame* frame = TheMainFrame();
    if (!frame) return false;
    SetFrame(frame);
    panel = new wxPanel(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE);
    panel->Hide();
    // The window has one default button; each view remembers its own to take it back when shown.
    wxWindow* previousDefault = frame->GetDefaultItem();
    frame->SetDefaultItem(nullptr);
    CreateControls(panel.get());
    defaultItem = frame->GetDefaultItem();
    frame->SetDefaultItem(previousDefault);
    frame->AdoptView(this);
    return true;
}

// Closing a view never closes the document: the program has one for its whole run.
bool CFormView::OnClose(bool)
{
    if (Doc()) StoreSettings();
    return true;
}

void CFormView::OnActivateView(bool activate, wxView*, wxView*)
{
    if (!activate && Doc()) StoreSettings();
}

void CFormView::FitMainWindow()
{
    if (CMainFrame* frame = TheMainFrame()) frame->FitToView(*this);
}

void CFormView::ExitProgram()
{
    if (CMainFrame* frame = TheMainFrame()) frame->ExitWithoutAsking();
}

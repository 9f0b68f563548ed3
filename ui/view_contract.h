#pragma once

// How a view lives in the main window. The main window shows one of two views of
// the document at a time, each a CFormView filling the client area:
//
//   VIEW_DESIGN_FORM  CMainForm      template 102, fixed size (made by NewDesignForm)
//   VIEW_RESULTS      CBattleReport  template 139, resizable
//
// A view:
//  - passes its kind and template size (dialog units) to the CFormView constructor;
//  - makes its controls in CreateControls from its template table (ui/dialog_layout.h,
//    CreateControls(panel, rows)); ids are resource numbers, WxId maps them;
//  - binds its command table in its constructor: BindCommands(this, Commands()), where
//    the private static Commands() returns a static array of rows
//    {resource id, &View::Action, &View::EnableRule or nullptr} (ui/command_table.h).
//    A bound row claims its command for as long as the view is shown: menu item and
//    push button both run the action; the rule enables the menu item only (push buttons
//    are never disabled). A command the shown view does not bind reaches the main
//    window, then the application; what no one binds is disabled in the menu;
//  - refreshes in OnUpdate (wxView), which runs whenever the document updates its views
//    while the view is attached; a detached (hidden) view gets no update and Doc() is
//    nullptr;
//  - asks for the other view with ShowView(kind, hint), carried out after the running
//    command returns.
// The design form in addition overrides StoreSettings (CFormView runs it when the view
// stops being the active view, when it is closed, and before the document saves on close),
// calls FitMainWindow from its refresh, and for "Exit" calls StoreSettings, then ExitProgram.

#include <wx/docview.h>
#include <wx/panel.h>
#include <wx/weakref.h>

class CMainDoc;
class CMainFrame;
class CTbsDocument;

enum ViewKind { VIEW_DESIGN_FORM = 1, VIEW_RESULTS = 2 };

/// Queues a request to the main window to show the view of that kind; the hint is
/// handed to the document's update of its views.
void ShowView(int kind, int hint);

class CFormView : public wxView {
public:
    CFormView(ViewKind kind, int templateWidth, int templateHeight);
    ~CFormView() override;

    /// VIEW_DESIGN_FORM or VIEW_RESULTS.
    ViewKind Kind() const { return kind; }
    /// The document's set-up; nullptr while the view is detached.
    CMainDoc* Doc() const;
    /// The panel holding the controls, a child of the main window; nullptr before OnCreate.
    wxPanel* Panel() const { return panel.get(); }
    /// The template's size in pixels at the panel's font, with what the view grew by.
    wxSize TemplateSize() const;
    /// The main window the view lives in.
    CMainFrame* MainFrame() const;
    /// The view's default push button (pressed by Enter); nullptr when it has none.
    wxWindow* DefaultItem() const { return defaultItem.get(); }

    /// Stores the view's settings in the document; the design form overrides it.
    virtual void StoreSettings() {}
    /// Ends any work the view runs on another thread over the document (a battle being
    /// fought), so that the document may be closed; the design form overrides it.
    virtual void StopWork() {}

    bool OnCreate(wxDocument* doc, long flags) override;
    void OnDraw(wxDC*) override {}
    bool OnClose(bool deleteWindow) override;
    void OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) override;
    void OnChangeFilename() override {}  // the title never shows a file name

protected:
    /// Makes the controls on the view's panel; called once, from OnCreate.
    virtual void CreateControls(wxPanel* panel) = 0;
    /// Makes the view larger than its template by `extra` pixels (controls that needed
    /// more room than the template gives them at this font).
    void GrowBeyondTemplate(wxSize extra) { growth = extra; }
    /// Fits the main window's client area to the template and fixes its size (twice, as
    /// a menu bar that wraps changes the client height).
    void FitMainWindow();
    /// Hides the main window and ends the program without offering to save.
    void ExitProgram();

private:
    ViewKind kind;
    int templateWidth;
    int templateHeight;
    wxSize growth{0, 0};
    wxWeakRef<wxPanel> panel;
    wxWeakRef<wxWindow> defaultItem;
};

/// A new design form (defined with CMainForm).
CFormView* NewDesignForm();

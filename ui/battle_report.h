#pragma once

#include "ui/command_table.h"
#include "ui/view_contract.h"

class wxButton;
class wxListBox;
class wxSizeEvent;

// The results view (template 139): the last battle's text and the survivors of both
// sides, with the two ways back to the design form. It keeps no data of its own and
// reads the document's results at every refresh.
class CBattleReport : public CFormView {
public:
    CBattleReport();

    /// Refills the list from the document's battle text and survivor lists.
    void RefreshResults();
    void OnUpdate(wxView* sender, wxObject* hint) override;

    /// The smallest client area in which no two controls meet.
    wxSize MinimumClientSize() const;
    /// The smallest outer size of the main window while this view is shown.
    wxSize MinimumOuterSize() const;
    /// The list of lines shown.
    wxListBox* ResultsList() const { return list; }

private:
    void CreateControls(wxPanel* panel) override;
    void LayOutResults(wxSizeEvent& event);
    void OnCharHook(wxKeyEvent& event);

    static std::span<const CommandRow<CBattleReport>> Commands();
    void OnCloseResults();
    void OnUpdateArmies();
    bool HasSurvivors() const;

    wxListBox* list = nullptr;
    wxButton* closeButton = nullptr;
    wxButton* updateButton = nullptr;
};

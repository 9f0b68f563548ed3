#pragma once

#include <wx/docview.h>

#include <memory>
#include <string>

class CMainDoc;

// The hint the document hands to its views with an update ("Run Battle" passes 1,
// the results view's way back 2); no view looks at it.
class CViewHint : public wxObject {
public:
    explicit CViewHint(int value) : value(value) {}
    int value;
};

// The framework's document around the battle set-up CMainDoc, which knows nothing of
// windows. Opening and saving go through the design form's own commands; the
// framework's part is the modified flag, the offer to save on close, and the end of
// the set-up (which may write "tbs.dat").
class CTbsDocument : public wxDocument {
public:
    explicit CTbsDocument(const std::string& programDir);
    ~CTbsDocument() override;

    /// The battle set-up; it lives as long as this document.
    CMainDoc& Logic() { return *logic; }

    /// Updates every attached view with the hint.
    void UpdateViews(int hint);

    bool IsModified() const override;
    void Modify(bool modified) override;
    bool OnSaveModified() override;
    bool Save() override;
    bool SaveAs() override;
    bool OnNewDocument() override { return true; }

private:
    std::unique_ptr<CMainDoc> logic;
};

// The single-document template: document CTbsDocument, first view the design form.
class CTbsDocTemplate : public wxDocTemplate {
public:
    explicit CTbsDocTemplate(wxDocManager* manager);

protected:
    /// A new document for the application's program directory.
    wxDocument* DoCreateDocument() override;
    /// A new design form.
    wxView* DoCreateView() override;
};

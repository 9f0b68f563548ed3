// "Units from Report...": the window of the imported report's units.

#include "ui/main_form.h"

#include "ui/report_units_dlg.h"
#include "ui/tbs_document.h"

#include <wx/panel.h>

bool CMainForm::HasReportUnits() const
{
    const CMainDoc* doc = Doc();
    return doc && doc->HasReportUnits();
}

void CMainForm::OnUnitsFromReport()
{
    auto* document = dynamic_cast<CTbsDocument*>(GetDocument());
    if (!document || !HasReportUnits())
        return;
    // The window's changes refresh the form from the document: what the form holds goes there first.
    StoreSettings();
    CReportUnitsDlg window(Panel(), *document);
    window.ShowModal();
}

#include "ui/odds_battle_text.h"

#include "core/text_buffer.h"
#include "odds/odds_setup.h"
#include "ui/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

std::string SampleBattleText(const OddsSetUp& setUp, uint32_t seed, int64_t battle)
{
    const FoughtBattle fought = setUp.Fight(seed, battle, BattleText::Kept);
    return fought.text ? std::string(fought.text->Text(), static_cast<std::size_t>(fought.text->Length())) : "";
}

COddsBattleText::COddsBattleText(wxWindow* parent, const std::string& title, const std::string& text)
    : wxDialog(parent, wxID_ANY, ToWx(title), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX)
{
    // The battle's lines end with "\r\n", as in the file; the box breaks at "\n".
    wxString shown = ToWx(text);
    shown.Replace("\r\n", "\n");
    box = new wxTextCtrl(this, wxID_ANY, shown, wxDefaultPosition, wxDefaultSize,
                         wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP | wxHSCROLL);
    box->SetFont(wxFontInfo(box->GetFont().GetPointSize()).Family(wxFONTFAMILY_TELETYPE));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(box, 1, wxEXPAND | wxALL, 6);
    auto* closeButton = new wxButton(this, wxID_CLOSE, "&Close");
    column->Add(closeButton, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 6);
    SetSizer(column);
    SetEscapeId(wxID_CLOSE);
    closeButton->SetDefault();
    closeButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Close(); });
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Destroy(); });
    SetSize(FromDIP(wxSize(720, 640)));
    CentreOnParent();
}

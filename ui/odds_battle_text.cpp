#include "ui/odds_battle_text.h"

#include "core/field_writer.h"
#include "odds/odds_setup.h"
#include "setup/main_doc.h"
#include "ui/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <cstdio>
#include <cstdlib>

// The battle goes through a scratch document of no armies, never started (no "tbs.dat")
// and with no results file, so that its results are written by the document's own
// writer, byte for byte as "Run Battle" writes "battle.txt".
std::string SampleBattleText(const OddsSetUp& setUp, uint32_t seed, int64_t battle, BattleProgress* progress)
{
    CMainDoc scratch;
    scratch.SetResultsPath("");
    if (!scratch.MakeContainers()) return {};
    FoughtBattle fought = setUp.Fight(seed, battle, BattleText::Kept, progress);
    if (fought.refusal == BattleRefusal::Cancelled) return {};
    scratch.AcceptBattle(std::move(fought));
    char* bytes = nullptr;
    std::size_t size = 0;
    std::FILE* memory = open_memstream(&bytes, &size);
    if (!memory) return {};
    FieldWriter out;
    out.Attach(memory);
    scratch.WriteResults(out);
    const bool written = out.Close();
    std::fclose(memory);
    std::string text = written && bytes ? std::string(bytes, size) : std::string();
    std::free(bytes);
    return text;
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

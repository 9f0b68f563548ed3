#pragma once

#include "ui/resource_ids.h"

#include <wx/event.h>
#include <wx/menu.h>

#include <span>

// One row of a handler object's command table. The owner is a view, the main
// window or the application; the same table serves the menu item and the push
// button that share the command's number.
template <class Owner>
struct CommandRow {
    int id;                          // resource number (mapped with WxId when bound)
    void (Owner::*action)();         // nullptr: the row only gives the enable rule
    bool (Owner::*enabled)() const;  // nullptr: enabled whenever the owner is on the route
};

/// True when the update event is for a menu item; push buttons are never disabled.
inline bool IsMenuUpdate(const wxUpdateUIEvent& event)
{
    return dynamic_cast<wxMenu*>(event.GetEventObject()) != nullptr;
}

// Binds every row: wxEVT_MENU and wxEVT_BUTTON run the action, wxEVT_UPDATE_UI
// sets a menu item's state from the enable rule. An owner that binds a row claims
// its command: the update event stops there, and the catch-all at the end of the
// route (the application) disables every main-menu item that no one claimed.
template <class Owner>
void BindCommands(Owner* owner, std::span<const CommandRow<Owner>> rows)
{
    for (const CommandRow<Owner>& row : rows) {
        const int id = WxId(row.id);
        if (auto action = row.action) {
            auto run = [owner, action](wxCommandEvent&) { (owner->*action)(); };
            owner->Bind(wxEVT_MENU, run, id);
            owner->Bind(wxEVT_BUTTON, run, id);
        }
        auto enabled = row.enabled;
        owner->Bind(wxEVT_UPDATE_UI,
                    [owner, enabled](wxUpdateUIEvent& event) {
                        if (IsMenuUpdate(event)) event.Enable(enabled ? (owner->*enabled)() : true);
                    },
                    id);
    }
}

/// Binds a whole table given as a C array.
template <class Owner, std::size_t N>
void BindCommands(Owner* owner, const CommandRow<Owner> (&rows)[N])
{
    BindCommands(owner, std::span<const CommandRow<Owner>>(rows, N));
}

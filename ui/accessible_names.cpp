/*
 * Writes names and label relations into the ATK objects of the controls' GTK widgets and reads
 * them back. Each function first looks up the accessible object; where there is none, the ATK part
 * is skipped or the answer is empty or false.
 */
#include "ui/accessible_names.h"

#include <wx/control.h>
#include <wx/window.h>

#include <gtk/gtk.h>

namespace {

// The accessible object of the GTK widget that takes the input: for a list box its tree
// view, not the scrolled window around it.
AtkObject* AccessibleOf(wxWindow& control)
{
    GtkWidget* widget = control.GetConnectWidget();
    // The widget keeps ownership of this object, so callers must not unref it.
    return widget ? gtk_widget_get_accessible(widget) : nullptr;
}

}  // namespace

void SetAccessibleName(wxWindow& control, const wxString& name)
{
    control.SetName(name);
    if (AtkObject* accessible = AccessibleOf(control)) atk_object_set_name(accessible, name.utf8_str());
}

void LabelControl(wxWindow& label, wxWindow& control, const wxString& name)
{
    AtkObject* labelAccessible = AccessibleOf(label);
    AtkObject* controlAccessible = AccessibleOf(control);
    // Checked before anything is changed, so a relation is never left in one direction only.
    if (!labelAccessible || !controlAccessible) return;
    // Mnemonic marks are not to be read aloud: "&Name" becomes "Name".
    const wxString text = name.empty() ? wxControl::RemoveMnemonics(label.GetLabel()) : name;
    // A label drawn by the form itself (the army headings) says that it is one.
    if (atk_object_get_role(labelAccessible) != ATK_ROLE_LABEL) atk_object_set_role(labelAccessible, ATK_ROLE_LABEL);
    SetAccessibleName(label, wxControl::RemoveMnemonics(label.GetLabel()));
    atk_object_add_relationship(controlAccessible, ATK_RELATION_LABELLED_BY, labelAccessible);
    atk_object_add_relationship(labelAccessible, ATK_RELATION_LABEL_FOR, controlAccessible);
    SetAccessibleName(control, text);
}

wxString AccessibleName(wxWindow& control)
{
    AtkObject* accessible = AccessibleOf(control);
    const char* name = accessible ? atk_object_get_name(accessible) : nullptr;
    return name ? wxString::FromUTF8(name) : wxString();
}

bool IsLabelledBy(wxWindow& control, wxWindow& label)
{
    AtkObject* controlAccessible = AccessibleOf(control);
    AtkObject* labelAccessible = AccessibleOf(label);
    if (!controlAccessible || !labelAccessible) return false;
    // This call returns a new reference, released below. The relation and its targets are borrowed
    // from the set, so they are used only before that release.
    AtkRelationSet* relations = atk_object_ref_relation_set(controlAccessible);
    if (!relations) return false;
    bool found = false;
    if (AtkRelation* relation = atk_relation_set_get_relation_by_type(relations, ATK_RELATION_LABELLED_BY)) {
        GPtrArray* targets = atk_relation_get_target(relation);
        for (guint i = 0; targets && i < targets->len; ++i)
            if (g_ptr_array_index(targets, i) == labelAccessible) found = true;
    }
    g_object_unref(relations);
    return found;
}

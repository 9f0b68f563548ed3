#pragma once

#include "battle/shield.h"
#include "core/alist.h"

// The magical shields raised by one side, in the order they were raised. Shields pile up
// round after round and every missile or magical attack asks for the strongest of its
// kind, so that one is kept at hand for each kind instead of being searched for. The
// list is the shield list's own: shields come and go only through the calls below, so
// the shields at hand are always in the list.
class ShieldList {
public:
    ShieldList() = default;
    ShieldList(const ShieldList&) = delete;
    ShieldList& operator=(const ShieldList&) = delete;
    ~ShieldList() = default;

    /// Appends the shield; the list owns it from now on.
    void Append(Shield* shield);
    /// Takes the shield out of the list (the caller owns it); false when it was not there.
    bool Unlink(Shield* shield);
    /// Deletes every shield.
    void Purge();
    /// The strongest shield against the kind, the earliest among equals; nullptr for none.
    Shield* Strongest(int kind) const;

    /// The number of shields.
    int Count() const { return list.Count(); }
    /// The first shield, in the order raised; nullptr for none.
    const Shield* First() const { return static_cast<const Shield*>(list.Head()); }
    /// The shield after the given one, or nullptr.
    static const Shield* Next(const Shield* shield) { return static_cast<const Shield*>(AList::NextOf(shield)); }

private:
    static constexpr int KINDS = 7;  // AttackKind Melee .. Certain

    /// The strongest shield of the kind, found by walking the list.
    Shield* Search(int kind) const;
    /// The strongest shield of the broken one's kind once it left the list, where after
    /// was the shield that followed it.
    Shield* After(AListElem* after, const Shield& broken) const;

    AList list;  // of Shield
    Shield* strongest[KINDS] = {};
};

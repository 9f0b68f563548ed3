#pragma once

#include "battle/shield.h"
#include "core/alist.h"

// The magical shields raised by one side, in the order they were raised. Shields pile up
// round after round and every missile or magical attack asks for the strongest of its
// kind, so that one is kept at hand for each kind instead of being searched for.
// Shields come and go only through the calls below.
class ShieldList : public AList {
public:
    ShieldList() = default;
    ShieldList(ShieldList&&) = delete;
    ShieldList& operator=(ShieldList&&) = delete;
    ~ShieldList() = default;

    /// Appends the shield; the list owns it from now on.
    void Append(Shield* shield);
    /// Takes the shield out of the list (the caller owns it); false when it was not there.
    bool Unlink(Shield* shield);
    /// Deletes every shield.
    void Purge();
    /// The strongest shield against the kind, the earliest among equals; nullptr for none.
    Shield* Strongest(int kind) const;

private:
    static constexpr int KINDS = 7;  // AttackKind Melee .. Certain

    /// The strongest shield of the kind, found by walking the list.
    Shield* Search(int kind) const;

    Shield* strongest[KINDS] = {};
};

#pragma once

#include <cstdint>

// The roster indices of the few soldiers of an army with a special, noted as they are
// built (and as a record refreshed shows one): the casting of shields at every round looks
// at them instead of at every slot. They are held in the army itself, taking no memory of
// the heap; an army with more of them than MOST notes none (Complete() is false), and
// its castings walk the slots.
class SpecialSoldiers {
public:
    // Enough for the mages of armies of tens of thousands (1 KiB in the army).
    static constexpr int MOST = 256;

    /// Notes the count soldiers from roster index first on.
    void Note(uint32_t first, int count) {
        if (!complete) return;
        if (count > MOST - noted) {
            complete = false;
            return;
        }
        for (int k = 0; k < count; ++k) indices[noted++] = first + static_cast<uint32_t>(k);
    }
    /// Notes the soldier with the roster index, when he is not noted yet (a special
    /// given after the army was built).
    void NoteOnce(uint32_t index) {
        for (const uint32_t known : *this)
            if (known == index) return;
        Note(index, 1);
    }
    /// Whether every soldier with a special was noted.
    bool Complete() const { return complete; }
    const uint32_t* begin() const { return indices; }
    const uint32_t* end() const { return indices + noted; }

private:
    // Only the noted indices are ever read, so the rest are left as they are rather than
    // cleared for every army.
    uint32_t indices[MOST];
    int noted = 0;
    bool complete = true;
};

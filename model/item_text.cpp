#include "model/item.h"

#include "rules/item_types.h"
#include "rules/monster_rows.h"
#include "rules/monster_types.h"

AString ItemName(int type, int count) {
    const ItemType* it = ItemTypeAt(type);
    if (!it) return AString();
    AString text;
    if (count == 1)
        text = it->name;
    else if (count == -1)
        text = AString("unlimited ") + AString(it->plural);
    else
        text = AString(count) + AString(" ") + AString(it->plural);
    text += AString(" [");
    text += AString(it->abbr);
    text += AString("]");
    return text;
}

bool IsIllusion(int type) {
    const ItemType* it = ItemTypeAt(type);
    return it && (it->kind & KIND_MONSTER) && it->subIndex == M_ILLUSION;
}

AString ItemNameMarked(int type, int count) {
    AString text = ItemName(type, count);
    if (IsIllusion(type)) text += AString(" (illusion)");
    return text;
}

bool IsFigure(int type) {
    const ItemType* it = ItemTypeAt(type);
    return it && (it->kind & (KIND_MAN | KIND_MONSTER));
}

AString Item::Report(bool mark) const {
    return mark ? ItemNameMarked(type, num) : ItemName(type, num);
}

AString ItemList::Report(bool mark, bool first) const {
    AString text;
    for (const Item* item = First(); item; item = Next(item)) {
        if (first)
            first = false;
        else
            text += AString(", ");
        text += item->Report(mark);
    }
    return text;
}

AString ItemList::CombatReport() const {
    AString text;
    for (const Item* item = First(); item; item = Next(item)) {
        const ItemType* it = ItemTypeAt(item->type);
        if (!it || it->combat == 0) continue;
        text += AString(", ");
        text += item->Report(false);
        if (!(it->kind & KIND_MONSTER)) continue;
        const MonsterType* m = MonsterTypeAt(it->subIndex);
        if (!m) continue;
        // No space after the first comma: that is how the game prints it.
        text += AString(" (Combat ") + AString(m->attackSkill) + AString(",") + AString(m->defenseMelee) +
                AString(", Attacks ") + AString(m->attacks) + AString(", Hits ") + AString(m->hits) +
                AString(", Tactics ") + AString(m->tactics) + AString(")");
    }
    return text;
}

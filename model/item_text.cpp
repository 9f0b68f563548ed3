/*
 * Turns item types and counts into report text, for one item, a whole list or the fighting items
 * of a list. The Append functions do the work on a caller's buffer, and the AString versions wrap
 * them with a buffer of their own. Item names are all built by AppendItemName, so wording and
 * abbreviation stay the same throughout.
 */
#include "model/item.h"

#include "core/text_append.h"

#include "rules/item_types.h"
#include "rules/monster_rows.h"
#include "rules/monster_types.h"

AString ItemName(int type, int count) {
    TextOut text;
    AppendItemName(text, type, count);
    return AString(text.View());
}

// A count of 1 gives the singular without a number and -1 an unlimited supply; other counts, 0
// included, put the number before the plural. An unknown type adds nothing.
void AppendItemName(TextOut& out, int type, int count) {
    const ItemType* it = ItemTypeAt(type);
    if (!it) return;
    if (count == 1) {
        AppendText(out, it->name);
    } else if (count == -1) {
        out += "unlimited ";
        AppendText(out, it->plural);
    } else {
        AppendText(out, count);
        out += ' ';
        AppendText(out, it->plural);
    }
    out += " [";
    AppendText(out, it->abbr);
    out += ']';
}

bool IsIllusion(int type) {
    const ItemType* it = ItemTypeAt(type);
    // For men subIndex is a race row, so the kind must be tested before the number can be compared
    // with a monster row.
    return it && (it->kind & KIND_MONSTER) && it->subIndex == M_ILLUSION;
}

AString ItemNameMarked(int type, int count) {
    TextOut text;
    AppendItemNameMarked(text, type, count);
    return AString(text.View());
}

void AppendItemNameMarked(TextOut& out, int type, int count) {
    AppendItemName(out, type, count);
    if (IsIllusion(type)) out += " (illusion)";
}

AString Item::Report(bool mark) const {
    return mark ? ItemNameMarked(type, num) : ItemName(type, num);
}

AString ItemList::Report(bool mark, bool first) const {
    TextOut text;
    AppendReport(text, mark, first);
    return AString(text.View());
}

void ItemList::AppendReport(TextOut& out, bool mark, bool first) const {
    for (const Item* item = First(); item; item = Next(item)) {
        // Passing false starts with a comma, so the list can continue text already in the buffer.
        if (first)
            first = false;
        else
            out += ", ";
        if (mark)
            AppendItemNameMarked(out, item->type, item->num);
        else
            AppendItemName(out, item->type, item->num);
    }
}

AString ItemList::CombatReport() const {
    TextOut text;
    AppendCombatReport(text);
    return AString(text.View());
}

void ItemList::AppendCombatReport(TextOut& out) const {
    for (const Item* item = First(); item; item = Next(item)) {
        const ItemType* it = ItemTypeAt(item->type);
        if (!it || it->combat == 0) continue;
        // The first entry gets a comma too, so the result has to follow other text.
        out += ", ";
        AppendItemName(out, item->type, item->num);
        if (!(it->kind & KIND_MONSTER)) continue;
        const MonsterType* m = MonsterTypeAt(it->subIndex);
        if (!m) continue;
        // No space after the first comma: that is how the game prints it.
        out += " (Combat ";
        AppendText(out, m->attackSkill);
        out += ',';
        AppendText(out, m->defenseMelee);
        out += ", Attacks ";
        AppendText(out, m->attacks);
        out += ", Hits ";
        AppendText(out, m->hits);
        out += ", Tactics ";
        AppendText(out, m->tactics);
        out += ')';
    }
}

#include "model/item.h"

#include <array>
#include <charconv>
#include <cstring>
#include <string_view>

#include "core/text_append.h"

#include "rules/item_types.h"
#include "rules/monster_rows.h"
#include "rules/monster_types.h"

AString ItemName(int type, int count) {
    TextOut text;
    AppendItemName(text, type, count);
    return AString(text.View());
}

namespace {

// The words of an item as texts of known length, and its abbreviation as the name ends
// with it, " [SWOR]", padded to a fixed length so that it is copied in one move.
struct ItemWords {
    static constexpr size_t TAIL = 8;  // " [" + at most four capitals + "]", and room
    std::string_view name;
    std::string_view plural;
    std::array<char, TAIL> tail{};
    size_t tailSize = 0;
};

// Taken once from the item table, which holds them as C strings, and never changed
// after: safe on every thread. A battle's opening lines name some thirty items.
const std::array<ItemWords, ITEM_COUNT>& Words() {
    static const std::array<ItemWords, ITEM_COUNT> words = [] {
        auto view = [](const char* text) { return text ? std::string_view(text) : std::string_view(); };
        std::array<ItemWords, ITEM_COUNT> made;
        for (int row = 0; row < ITEM_COUNT; ++row) {
            ItemWords& entry = made[static_cast<size_t>(row)];
            entry.name = view(ItemTypes[row].name);
            entry.plural = view(ItemTypes[row].plural);
            // The table's abbreviations are of three or four capitals; a longer one would
            // be cut to what the tail holds.
            const std::string_view abbr = view(ItemTypes[row].abbr).substr(0, ItemWords::TAIL - 3);
            std::string_view(" [").copy(entry.tail.data(), 2);
            abbr.copy(entry.tail.data() + 2, abbr.size());
            entry.tail[2 + abbr.size()] = ']';
            entry.tailSize = abbr.size() + 3;
        }
        return made;
    }();
    return words;
}

}  // namespace

void AppendItemName(TextOut& out, int type, int count) {
    if (!ValidItem(type)) return;
    const ItemWords& words = Words()[static_cast<size_t>(type)];
    const std::string_view word = count == 1 ? words.name : words.plural;
    // The whole name in one piece: "unlimited " or the amount and a space (at most 12
    // characters), the word, then the abbreviation in brackets.
    constexpr size_t AMOUNT = 12;
    char* to = out.Room(AMOUNT + word.size() + ItemWords::TAIL);
    if (count == -1) {
        to = TextOut::Put(to, "unlimited ");
    } else if (count != 1) {
        to = std::to_chars(to, to + AMOUNT, count).ptr;
        *to++ = ' ';
    }
    to = TextOut::Put(to, word);
    std::memcpy(to, words.tail.data(), ItemWords::TAIL);
    out.Commit(to + words.tailSize);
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

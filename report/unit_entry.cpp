// A unit entry reads as the program's own unit line (Unit::Describe):
//   * Guard (1001), behind, 10 vikings [VIKI], 10 swords [SWOR]. Skills: combat [COMB] 1 (30).
// with, in a real report, more between the parts: the faction in parentheses, words such as
// "avoiding" or "revealing faction", ". Weight: 20", ". Capacity: 0/0/150/0", ". Can Study: ...".

#include "report/unit_entry.h"

#include "model/unit.h"
#include "report/abbreviations.h"
#include "report/entry_text.h"
#include "rules/item_rows.h"
#include "rules/skill_types.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

using namespace entry_text;

namespace {

// A level above this is no level any unit reaches; its days would not fit 32 bits.
constexpr int32_t MAX_READ_LEVEL = 300;

struct Header {
    std::string_view name;
    int32_t number = 0;
    std::size_t end = 0;  // where the text after the header begins
};

/// "Name (N)": the name cannot hold a parenthesis, so the first one opens the number. An
/// entry without a number names its unit up to the first ", ", ". " or "; ".
Header ReadHeader(std::string_view rest) {
    Header header;
    const std::size_t open = rest.find('(');
    if (open != std::string_view::npos) {
        std::size_t pos = open + 1;
        const std::optional<int32_t> number = ReadDigits(rest, pos);
        if (pos > open + 1 && pos < rest.size() && rest[pos] == ')') {
            header.name = rest.substr(0, open);
            header.number = number.value_or(0);  // beyond 32 bits: no number
            header.end = pos + 1;
            return header;
        }
    }
    std::size_t end = rest.size();
    for (std::string_view stop : {", ", ". ", "; "}) end = std::min(end, rest.find(stop));
    header.name = rest.substr(0, end);
    header.end = end;
    return header;
}

/// Whether ". " at pos opens a new part of the entry: a capital, letters and spaces, then
/// ":" ("Skills:", "Combat spell:", "Can Study:", "Weight:").
bool OpensSection(std::string_view body, std::size_t pos) {
    std::size_t p = pos + 2;
    if (p >= body.size() || body[p] < 'A' || body[p] > 'Z') return false;
    for (++p; p < body.size(); ++p) {
        const char c = body[p];
        if (c == ':') return true;
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ' ')) return false;
    }
    return false;
}

/// The body cut at every ". " that opens a section; the first piece holds the flags and items.
std::vector<std::string_view> Sections(std::string_view body) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    std::size_t pos = body.find(". ");
    while (pos != std::string_view::npos) {
        if (OpensSection(body, pos)) {
            sections.push_back(body.substr(start, pos - start));
            start = pos + 2;
        }
        pos = body.find(". ", pos + 2);
    }
    sections.push_back(body.substr(start));
    return sections;
}

/// One item text: "10 swords [SWOR]", "sword [SWOR]" for one, "unlimited silver [SILV]",
/// "3 wolves [WOLF] (illusion)". Anything without "[ABBR]" at its end is no item and
/// passes unseen (the faction, "behind", "avoiding" and the like).
void ReadItem(std::string_view part, Unit& unit, EntryTally& tally) {
    bool illusion = false;
    std::string_view text = part;
    if (text.ends_with(" (illusion)")) {
        illusion = true;
        text.remove_suffix(11);
    }
    if (!text.ends_with(']')) return;
    std::size_t after = 0;
    const std::string_view abbr = Abbreviation(text, after);
    if (abbr.empty()) return;

    int32_t amount = 1;  // 0: none that a unit can hold
    std::size_t pos = 0;
    if (IsDigit(text[0])) {
        const std::optional<int32_t> read = ReadDigits(text, pos);
        amount = read && pos < text.size() && text[pos] == ' ' ? *read : 0;
    } else if (text.starts_with("unlimited ")) {
        // A market may offer unlimited goods, but no unit holds them: an amount
        // of -1 would count men and figures below zero, so the item is left out.
        amount = 0;
    }
    const int type = ItemOfAbbreviation(abbr, illusion);
    if (type < 0 || amount < 1) {
        ++tally.skippedItems;
        return;
    }
    // In the report's order; a second text of a type adds to the first, as the program's
    // own commands and its file readers do.
    unit.items.AddNum(type, amount);
}

/// One skill text "combat [COMB] 2 (90)": the days are per man; without them the level's.
void ReadSkill(std::string_view part, int men, Unit& unit, EntryTally& tally) {
    std::size_t pos = 0;
    const int type = SkillOfAbbreviation(Abbreviation(part, pos));
    if (type < 0 || pos == 0) {
        ++tally.skippedSkills;
        return;
    }
    while (pos < part.size() && part[pos] == ' ') ++pos;
    const std::optional<int32_t> level = ReadDigits(part, pos);
    while (pos < part.size() && part[pos] == ' ') ++pos;
    std::optional<int32_t> perMan;
    if (pos < part.size() && part[pos] == '(') {
        ++pos;
        perMan = ReadDigits(part, pos);
        if (pos >= part.size() || part[pos] != ')') perMan = std::nullopt;
    } else if (level && *level <= MAX_READ_LEVEL) {
        perMan = DaysForLevel(*level);
    }
    if (!perMan) {
        ++tally.skippedSkills;
        return;
    }
    // The line shows the days per man, rounded down: the unit gets that many for each man,
    // which shows the same days and level again. A unit without men shows its whole days.
    const int64_t days = men > 0 ? int64_t{*perMan} * men : *perMan;
    // A second text of a skill adds to the first; an entry of 0 days stays, as the race
    // limits leave one.
    for (Skill* skill = unit.skills.First(); skill; skill = SkillList::Next(skill)) {
        if (skill->type != type) continue;
        skill->days = static_cast<int>(std::min<int64_t>(skill->days + days, INT32_MAX));
        return;
    }
    unit.skills.Append(new Skill(type, static_cast<int>(std::min<int64_t>(days, INT32_MAX))));
}

bool HasMagicSkill(const Unit& unit) {
    for (const Skill* skill = unit.skills.First(); skill; skill = SkillList::Next(skill))
        if (const SkillType* st = SkillTypeAt(skill->type); st && (st->flags & SKILL_MAGIC)) return true;
    return false;
}

}  // namespace

std::unique_ptr<Unit> ReadUnitEntry(std::string_view entry, EntryTally& tally) {
    auto unit = std::make_unique<Unit>();
    std::string_view rest = entry.size() > 2 ? entry.substr(2) : std::string_view();
    if (rest.ends_with('.')) rest.remove_suffix(1);  // the entry's closing period

    const Header header = ReadHeader(rest);
    const std::string name = NameText(header.name);
    if (!name.empty()) unit->SetName(name.c_str());
    unit->SetNumber(std::max(header.number, 0));

    // The description follows the first "; ": no item, skill or flag holds one.
    std::string_view body = rest.substr(std::min(header.end, rest.size()));
    const std::size_t semicolon = body.find("; ");
    if (semicolon != std::string_view::npos) {
        const std::string_view description = DescriptionText(body.substr(semicolon + 2));
        if (!description.empty()) unit->description = std::make_unique<AString>(description);
        body = body.substr(0, semicolon);
    }

    bool writtenAsMage = false;
    const std::vector<std::string_view> sections = Sections(body);
    for (std::string_view part : SplitList(sections[0])) {
        if (part == "behind")
            unit->SetFlag(FLAG_BEHIND, true);
        else
            ReadItem(part, *unit, tally);
    }
    // Every item comes before the skills, so the men are counted once.
    const int men = unit->MenCount();
    for (std::size_t i = 1; i < sections.size(); ++i) {
        const std::string_view section = sections[i];
        if (section.starts_with("Skills:")) {
            const std::string_view list = Trim(section.substr(7));
            if (list == "none") continue;
            for (std::string_view part : SplitList(list)) ReadSkill(part, men, *unit, tally);
        } else if (section.starts_with("Combat spell:")) {
            writtenAsMage = true;
            std::size_t after = 0;
            const int spell = SkillOfAbbreviation(Abbreviation(section, after));
            if (spell >= 0)
                unit->combatSpell = spell;
            else
                ++tally.skippedSkills;
        } else if (section.starts_with("Can Study:")) {
            writtenAsMage = true;  // only a mage's line tells what magic it can study
        }
    }

    // As a unit record is read: a unit without men is a monster unit. A line written as a
    // mage's is a mage's; otherwise one leader alone who knows magic is a mage, as he
    // became one when he first studied it.
    if (men <= 0)
        unit->type = UNIT_MONSTER;
    else if (writtenAsMage || (men == 1 && unit->HasLeaders() && HasMagicSkill(*unit)))
        unit->type = UNIT_MAGE;
    return unit;
}

/*
 * Turns the result of an odds run into indented JSON text, reads such text back, and joins the
 * reports of a split run into one. Reading fills an OddsReport from top to bottom and checks each
 * figure against ones read before it, so the battle count comes first and the units come before
 * the classes that name them. A failed check throws deep in the helpers and becomes a false return
 * with an error text at the public entry. Derived figures such as means, percentiles and shares
 * are written for other readers of the JSON and ignored when it is read back. Merging works on
 * reports already in memory and demands shards that agree on the run and cover it exactly.
 */
#include "odds/odds_json.h"

#include "rules/terrain_types.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

namespace {

using Json = nlohmann::ordered_json;

// Written as the first key and compared whole when reading, so changing this text makes every file
// written with the old one unreadable here.
constexpr const char* FORMAT = "tbs-odds 1";
// No unit or side brings more: a larger range in a file is damage.
constexpr int64_t LARGEST_RANGE = 1000000000;

// Every reason has a name for writing, but Read takes back only "count", "precision" and "limit":
// the JSON of a cancelled or refused run can be written and not loaded.
const char* StopName(OddsStop stop) {
    switch (stop) {
        case OddsStop::Precision: return "precision";
        case OddsStop::Limit: return "limit";
        case OddsStop::Cancelled: return "cancelled";
        case OddsStop::Refused: return "refused";
        case OddsStop::Count: break;
    }
    return "count";
}

// A run of no battles gives 0 instead of dividing by zero, which would yield NaN, a value JSON has
// no number for. One of four battles gives 0.25.
double Share(int64_t part, int64_t whole) {
    return whole > 0 ? static_cast<double>(part) / static_cast<double>(whole) : 0.0;
}

// With bins 3 values wide, a count of 7 in bin 2 is written as "6": 7. The bins start as an
// explicit empty object because ReadSpread insists on one even when nothing was counted.
Json SpreadJson(const Spread& s) {
    // Only the bins that counted anything, each under the lowest value it holds.
    Json bins = Json::object();
    for (int64_t b = 0; b < s.histogram.Bins(); ++b)
        if (s.histogram.BinCount(b) > 0) bins[std::to_string(s.histogram.BinLower(b))] = s.histogram.BinCount(b);
    return Json{{"min", s.min},
                {"mean", s.Mean()},
                {"max", s.max},
                {"p10", s.histogram.Percentile(10)},
                {"p50", s.histogram.Percentile(50)},
                {"p90", s.histogram.Percentile(90)},
                {"sum", s.sum},
                {"histogram", {{"largest", s.histogram.Largest()}, {"bin_width", s.histogram.BinWidth()}, {"bins", bins}}}};
}

Json IntervalJson(int64_t hits, int64_t trials) {
    const Interval i = WilsonInterval(hits, trials);
    return Json{{"share", i.share}, {"low", i.low}, {"high", i.high}};
}

// --- reading: every failure throws std::runtime_error with what is wrong

[[noreturn]] void Bad(const std::string& what) { throw std::runtime_error(what); }

// The reference points into the parsed document, which must outlive it. The key is checked first
// because operator[] on a const object must not be asked for a key it lacks.
const Json& Field(const Json& object, const char* name) {
    if (!object.is_object() || !object.contains(name)) Bad(std::string("\"") + name + "\" is missing");
    return object[name];
}

// Both bounds are inclusive. A number written with a fraction or exponent, such as 3.0, is parsed
// as floating point and refused.
int64_t Whole(const Json& object, const char* name, int64_t low, int64_t high) {
    const Json& value = Field(object, name);
    if (!value.is_number_integer()) Bad(std::string("\"") + name + "\" is not a whole number");
    const int64_t n = value.get<int64_t>();
    // A value above INT64_MAX has already wrapped in the conversion above: 18446744073709551615
    // arrives as -1, which the range of a unit number would let through. The unsigned form is
    // therefore tested on its own.
    if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) Bad(std::string("\"") + name + "\" is out of range");
    if (n < low || n > high) Bad(std::string("\"") + name + "\" is out of range");
    return n;
}

std::string Text(const Json& object, const char* name) {
    const Json& value = Field(object, name);
    if (!value.is_string()) Bad(std::string("\"") + name + "\" is not a text");
    return value.get<std::string>();
}

// `largest` comes from the caller's own knowledge (a unit's figures, a side's figures, the round
// limit), not from the histogram, so a histogram of another range is caught. `battles` is the
// number of values it must hold.
Spread ReadSpread(const Json& j, int64_t largest, int64_t battles) {
    Spread s(largest);
    const Json& h = Field(j, "histogram");
    // The bin width follows from the range when the Spread is made, so the file's width is only
    // compared, never adopted. The keys below are bin edges and mean nothing under another width.
    if (Whole(h, "largest", 0, LARGEST_RANGE) != largest || Whole(h, "bin_width", 1, LARGEST_RANGE) != s.histogram.BinWidth())
        Bad("a histogram does not fit its unit");
    const Json& bins = Field(h, "bins");
    if (!bins.is_object() || static_cast<int64_t>(bins.size()) > s.histogram.Bins()) Bad("a histogram's bins are damaged");
    for (const auto& [lower, count] : bins.items()) {
        int64_t value = -1;
        // Digits only and at most 12 of them, so std::stoll can neither fail nor overflow on the
        // key.
        if (lower.empty() || lower.size() > 12 || lower.find_first_not_of("0123456789") != std::string::npos)
            Bad("a histogram's bins are damaged");
        value = std::stoll(lower);
        // SetBin refuses a value that is not the lower edge of a bin: with bins 3 wide, "6" is
        // taken and "7" is damage. Empty bins are left out when writing, so a count of 0 is damage
        // too.
        if (!count.is_number_integer() || count.get<int64_t>() < 1 || count.get<int64_t>() > battles ||
            !s.histogram.SetBin(value, count.get<int64_t>()))
            Bad("a histogram's bins are damaged");
    }
    // Each battle puts one value in every spread, so a dropped or altered bin shows up as a total
    // that differs from the battles.
    if (s.histogram.Total() != battles) Bad("a histogram does not count every battle");
    // The minimum is read first because it is the lower bound for the maximum. The sum is at most
    // `largest` for each battle: 50 battles of up to 100 figures allow 0 to 5000.
    s.min = Whole(j, "min", 0, largest);
    s.max = Whole(j, "max", s.min, largest);
    s.sum = Whole(j, "sum", 0, largest * battles);
    return s;
}

// Tries the names WinnerName gives, so reading and writing share one spelling.
BattleWinner ReadWinner(const std::string& name) {
    for (BattleWinner w : {BattleWinner::Attackers, BattleWinner::Defenders, BattleWinner::Neither})
        if (name == WinnerName(w)) return w;
    Bad("unknown winner \"" + name + "\"");
}

// Fills `r` as it goes and throws at the first fault, leaving the parts read so far in place.
void Read(const Json& j, OddsReport& r) {
    if (!j.is_object() || !j.contains("format") || j["format"] != FORMAT) Bad("it is not the JSON of an odds run");
    r.seed = static_cast<uint32_t>(Whole(j, "seed", 0, UINT32_MAX));
    const int64_t battles = Whole(j, "battles", 0, MAX_ODDS_BATTLES);
    // The last battle may be one less than the first, which is how an empty run is told: first 1,
    // last 0, battles 0. Battles 101 to 200 must come with a count of 100.
    r.firstBattle = Whole(j, "first_battle", 1, MAX_ODDS_BATTLES + 1);
    r.lastBattle = Whole(j, "last_battle", r.firstBattle - 1, MAX_ODDS_BATTLES);
    if (r.lastBattle - r.firstBattle + 1 != battles) Bad("\"battles\" does not match the battles' numbers");

    const Json& request = Field(j, "request");
    // Starts from the defaults so that what the file leaves out, such as the shard, does not
    // linger from an earlier use of the report.
    r.request = OddsRequest{};
    r.request.seed = r.seed;
    // The presence of "precision" decides the kind of run: with it the battle count is only a
    // ceiling, kept in both precisionLimit and request.battles; without it the count is exact and
    // precisionLimit is 0.
    if (request.contains("precision")) {
        const Json& p = request["precision"];
        if (!p.is_number() || !(p.get<double>() > 0) || p.get<double>() > 100) Bad("\"precision\" is out of range");
        r.request.precision = p.get<double>();
        r.precisionLimit = Whole(request, "max_battles", 1, MAX_ODDS_BATTLES);
        r.request.battles = r.precisionLimit;
    } else {
        r.request.battles = Whole(request, "battles", 0, MAX_ODDS_BATTLES);
        r.precisionLimit = 0;
    }
    const std::string stop = Text(j, "stopped");
    r.stop = stop == "count" ? OddsStop::Count
             : stop == "precision" ? OddsStop::Precision
             : stop == "limit" ? OddsStop::Limit
                               : (Bad("\"stopped\" is unknown"), OddsStop::Count);
    if (j.contains("shard")) {
        const Json& shard = j["shard"];
        r.request.shardCount = static_cast<int>(Whole(shard, "count", 2, MAX_ODDS_BATTLES));
        r.request.shardIndex = static_cast<int>(Whole(shard, "index", 1, r.request.shardCount));
    }

    const Json& setup = Field(j, "setup");
    r.fingerprint = Text(setup, "fingerprint");
    const std::string terrain = Text(setup, "terrain");
    // The file names the terrain and the report holds its row, so a changed order of the terrain
    // table does no harm to old files, but a renamed terrain makes them unreadable.
    r.terrain = -1;
    for (int row = 0; row < TERRAIN_COUNT; ++row)
        if (terrain == TerrainTypeAt(row)->name) r.terrain = row;
    if (r.terrain < 0) Bad("unknown terrain \"" + terrain + "\"");

    r.tally = OddsTally{};
    OddsTally& t = r.tally;
    t.battles = battles;
    const Json& outcomes = Field(j, "outcomes");
    int64_t counted = 0;
    for (BattleWinner w : {BattleWinner::Attackers, BattleWinner::Defenders, BattleWinner::Neither})
        counted += t.wins[static_cast<int>(w)] = Whole(outcomes, WinnerName(w), 0, battles);
    if (counted != battles) Bad("the outcomes do not add up to the battles");
    // The range is the program's own MAX_ROUNDS, so a file written under a different round limit
    // is refused.
    t.rounds = ReadSpread(Field(j, "rounds"), MAX_ROUNDS, battles);
    t.spoilsSilver = Whole(Field(j, "spoils"), "total_silver", 0, INT64_MAX);

    const Json& sides = Field(j, "sides");
    for (int side = 0; side < 2; ++side) {
        const Json& s = Field(sides, side == 0 ? "attackers" : "defenders");
        // The figures must be read before "left", since they set the range its histogram has to
        // match.
        r.sideFigures[side] = Whole(s, "figures", 0, LARGEST_RANGE);
        t.sideLeft[side] = ReadSpread(Field(s, "left"), r.sideFigures[side], battles);
        t.sideWipedOut[side] = Whole(s, "wiped_out", 0, battles);
    }

    const Json& units = Field(j, "units");
    if (!units.is_array()) Bad("\"units\" is not a list");
    r.units.clear();
    std::map<int32_t, std::size_t> byNumber;
    bool numbersApart = true;
    for (const Json& u : units) {
        OddsUnit unit;
        const std::string side = Text(u, "side");
        if (side != "attackers" && side != "defenders") Bad("a unit's side is unknown");
        unit.attacker = side == "attackers";
        unit.number = static_cast<int32_t>(Whole(u, "number", INT32_MIN, INT32_MAX));
        unit.name = Text(u, "name");
        unit.figures = Whole(u, "figures", 0, LARGEST_RANGE);
        // emplace stands left of && so that every number is entered even after a duplicate was
        // found. The index stored is the unit's place in r.units, which is the same in t.units
        // because both grow together.
        numbersApart = byNumber.emplace(unit.number, r.units.size()).second && numbersApart;
        t.units.push_back({ReadSpread(Field(u, "left"), unit.figures, battles), Whole(u, "wiped_out", 0, battles)});
        r.units.push_back(std::move(unit));
    }

    const Json& classes = Field(j, "classes");
    if (!classes.is_array()) Bad("\"classes\" is not a list");
    int64_t inClasses = 0;
    for (const Json& c : classes) {
        OutcomeKey key;
        key.winner = ReadWinner(Text(c, "winner"));
        // One place per unit, marked by index in r.units; this is why all units must be read
        // before the classes.
        key.survivors.assign(r.units.size());
        const Json& survivors = Field(c, "survivors");
        if (!survivors.is_array()) Bad("a class's survivors are not a list");
        for (const Json& n : survivors) {
            // The range is tested before the cast to 32 bits, where a larger number could turn
            // into the number of some other unit.
            const auto found = n.is_number_integer() && n.get<int64_t>() >= INT32_MIN && n.get<int64_t>() <= INT32_MAX
                                   ? byNumber.find(static_cast<int32_t>(n.get<int64_t>()))
                                   : byNumber.end();
            // Once two units share a number, no number is trusted to pick a unit: with units 5, 7
            // and 5, even a class naming 7 is refused. Classes without survivors still load.
            if (found == byNumber.end() || !numbersApart) Bad("a class names a unit that did not fight");
            key.survivors.Set(found->second);
        }
        OutcomeCount count{Whole(c, "battles", 1, battles), Whole(c, "first_battle", r.firstBattle, r.lastBattle)};
        // The winner and the set of survivors together make the key, so a repeat would leave its
        // battles out of the map while the sum below counted them.
        if (!t.outcomes.emplace(std::move(key), count).second) Bad("a class is listed twice");
        inClasses += count.battles;
    }
    if (inClasses != battles) Bad("the classes do not add up to the battles");
}

}  // namespace

std::string OddsJson(const OddsReport& r) {
    const OddsTally& t = r.tally;
    Json j;
    j["format"] = FORMAT;
    j["seed"] = r.seed;
    j["battles"] = t.Battles();
    j["first_battle"] = r.firstBattle;
    j["last_battle"] = r.lastBattle;
    // A braced list whose entries are all pairs starting with a string becomes a JSON object, here
    // and in the blocks below; an entry of another shape would turn it into an array.
    if (r.request.precision > 0)
        j["request"] = {{"precision", r.request.precision}, {"max_battles", r.precisionLimit}};
    else
        j["request"] = {{"battles", r.request.battles}};
    j["stopped"] = StopName(r.stop);
    if (r.request.shardCount > 1) j["shard"] = {{"index", r.request.shardIndex}, {"count", r.request.shardCount}};
    const TerrainType* terrain = TerrainTypeAt(r.terrain);
    j["setup"] = {{"fingerprint", r.fingerprint}, {"terrain", terrain ? terrain->name : "?"}};

    Json outcomes, shares;
    for (BattleWinner w : {BattleWinner::Attackers, BattleWinner::Defenders, BattleWinner::Neither}) {
        outcomes[WinnerName(w)] = t.Wins(w);
        shares[WinnerName(w)] = IntervalJson(t.Wins(w), t.Battles());
    }
    j["outcomes"] = outcomes;
    j["win_shares"] = shares;
    j["rounds"] = SpreadJson(t.rounds);
    j["spoils"] = {{"mean_silver", Share(t.spoilsSilver, t.Battles())}, {"total_silver", t.spoilsSilver}};

    Json sides;
    for (int side = 0; side < 2; ++side)
        sides[side == 0 ? "attackers" : "defenders"] = {{"figures", r.sideFigures[side]},
                                                        {"left", SpreadJson(t.sideLeft[side])},
                                                        {"wiped_out", t.sideWipedOut[side]},
                                                        {"wiped_out_share", Share(t.sideWipedOut[side], t.Battles())}};
    j["sides"] = sides;

    // Made an array outright, as are the classes below: a default Json is null and would be
    // written so when the list is empty, which Read refuses.
    Json units = Json::array();
    for (std::size_t i = 0; i < r.units.size() && i < t.units.size(); ++i) {
        const OddsUnit& u = r.units[i];
        units.push_back({{"side", u.attacker ? "attackers" : "defenders"},
                         {"number", u.number},
                         {"name", u.name},
                         {"figures", u.figures},
                         {"left", SpreadJson(t.units[i].left)},
                         {"wiped_out", t.units[i].wipedOut},
                         {"wiped_out_share", Share(t.units[i].wipedOut, t.Battles())}});
    }
    j["units"] = units;

    Json classes = Json::array();
    for (const OutcomeClass& c : OutcomeClasses(r))
        classes.push_back({{"winner", WinnerName(c.winner)},
                           {"survivors", c.survivors},
                           {"battles", c.battles},
                           {"share", Share(c.battles, t.Battles())},
                           {"first_battle", c.firstBattle}});
    j["classes"] = classes;
    // Names come from files and may hold any byte: invalid UTF-8 is replaced, not thrown.
    return j.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

// On false the report may be partly overwritten, so only `error` is of use then.
bool ReadOddsJson(const std::string& text, OddsReport& report, std::string& error) {
    try {
        Read(Json::parse(text), report);
        // Json::exception derives from std::exception, so its handler has to stand first to give
        // the JSON wording; the errors thrown by Bad fall to the second.
        return true;
    } catch (const Json::exception& e) {
        error = std::string("it is not valid JSON (") + e.what() + ")";
    } catch (const std::exception& e) {
        error = e.what();
    }
    return false;
}

// The shards may come in any order. `whole` is written before all checks are done and counts only
// when the result is true; it must not be one of the shards, whose tally would be cleared.
bool MergeShards(const std::vector<OddsReport>& shards, OddsReport& whole, std::string& error) {
    if (shards.empty()) {
        error = "no shard was given";
        return false;
    }
    const OddsReport& one = shards.front();
    const int count = one.request.shardCount;
    for (const OddsReport& s : shards)
        if (s.request.shardCount < 2) {
            error = "the JSON of a whole run is not a shard";
            return false;
        }
    // As many shards as the split has, together with the test for repeated indexes below, means
    // none is left out: of 3 shards, 1, 2 and 2 fail as a repeat.
    if (static_cast<std::size_t>(count) != shards.size()) {
        error = "the run was split into " + std::to_string(count) + " shards, but " + std::to_string(shards.size()) +
                " were given";
        return false;
    }
    std::set<int> seen;
    // The order of the units matters as well as their contents, because tallies refer to units by
    // position.
    auto sameUnits = [](const std::vector<OddsUnit>& a, const std::vector<OddsUnit>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const OddsUnit& x, const OddsUnit& y) {
            return x.attacker == y.attacker && x.number == y.number && x.name == y.name && x.figures == y.figures;
        });
    };
    whole = one;
    whole.tally = OddsTally{};
    bool first = true;
    for (const OddsReport& s : shards) {
        int64_t from = 0, to = 0;
        // Works out which battles this shard was due, from the whole run's count, to hold against
        // the ones it reports.
        ShardRange(one.request.battles, s.request.shardIndex, count, from, to);
        if (s.seed != one.seed || s.fingerprint != one.fingerprint || s.terrain != one.terrain ||
            s.request.battles != one.request.battles || s.request.shardCount != count || s.request.precision > 0 ||
            !sameUnits(s.units, one.units)) {
            error = "the shards are not of one run: seed, set-up or battles differ";
            return false;
        }
        if (!seen.insert(s.request.shardIndex).second) {
            error = "shard " + std::to_string(s.request.shardIndex) + " is given twice";
            return false;
        }
        if (s.firstBattle != from || s.lastBattle != to || s.stop != OddsStop::Count) {
            error = "shard " + std::to_string(s.request.shardIndex) + " did not fight its battles";
            return false;
        }
        // The first tally is copied, not merged into the empty one, so that the sum starts out
        // with the run's histogram ranges and units; Histogram::Merge refuses a different range.
        if (first) {
            whole.tally = s.tally;
            first = false;
        } else if (!whole.tally.Merge(s.tally)) {
            error = "the shards' figures do not fit together";
            return false;
        }
    }
    // One shard of one marks a whole run: OddsJson then writes no "shard" block, and a further
    // merge turns the result down.
    whole.request.shardIndex = whole.request.shardCount = 1;
    whole.firstBattle = 1;
    whole.lastBattle = one.request.battles;
    whole.stop = OddsStop::Count;
    return true;
}

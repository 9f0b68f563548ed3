/*
 * Checks that the JSON of an odds run can be read back without loss and that damaged JSON is
 * refused with a fitting message. The fixture fights a run of 300 battles before each test and
 * keeps both the report and its text. One test compares the text with the report it came from; the
 * other changes one thing at a time in a parsed copy and reads the result.
 */
#include "tests/odds/odds_support.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace {

using Json = nlohmann::ordered_json;

class OddsJsonTest : public testing::Test {
protected:
    // The order matters: the units must be in the document before OddsSetUp is made from it, and
    // the text is written from the finished report.
    void SetUp() override {
        MakeDocument(doc, dir);
        BuildMageDuel(doc);
        OddsRequest request;
        request.battles = 300;
        report = RunReport(OddsSetUp(doc), request);
        text = OddsJson(report);
    }

    ScratchDir dir;
    CMainDoc doc;
    OddsReport report;
    std::string text;
};

}  // namespace

TEST_F(OddsJsonTest, ReadBackItWritesTheSameBytesAndHoldsEveryFigure) {
    OddsReport again;
    std::string error;
    ASSERT_TRUE(ReadOddsJson(text, again, error)) << error;
    EXPECT_EQ(again.tally, report.tally);
    // Comparing the text as well covers what the tally does not hold, such as the seed and the
    // set-up. Equal bytes also need a fixed order of keys.
    EXPECT_EQ(OddsJson(again), text);

    const Json j = Json::parse(text);
    EXPECT_EQ(j["battles"], 300);
    EXPECT_EQ(j["seed"], 1);
    EXPECT_EQ(j["units"].size(), 5u);
    const Json& pyra = j["units"][0];
    EXPECT_EQ(pyra["name"], "Pyra");
    EXPECT_EQ(pyra["number"], 1000);
    for (const char* key : {"min", "mean", "max", "p10", "p50", "p90", "sum", "histogram"})
        EXPECT_TRUE(pyra["left"].contains(key)) << key;
    // Dividing by 300.0 and not 300 keeps the fraction, and the exact comparison needs the double
    // to survive being written and parsed.
    EXPECT_EQ(pyra["wiped_out_share"].get<double>(), report.tally.units[0].wipedOut / 300.0);
    const Json& shares = j["win_shares"]["attackers"];
    // Both strict comparisons need the attackers to win some of the battles but not all: with no
    // win the low end would meet the share at 0, with 300 wins the high end would meet it at 1.
    EXPECT_LT(shares["low"].get<double>(), shares["share"].get<double>());
    EXPECT_GT(shares["high"].get<double>(), shares["share"].get<double>());
    EXPECT_TRUE(j["spoils"].contains("mean_silver"));
    int64_t inClasses = 0;
    // The classes divide up the run, so their counts must add up to its 300 battles.
    for (const Json& c : j["classes"]) inClasses += c["battles"].get<int64_t>();
    EXPECT_EQ(inClasses, 300);
}

TEST_F(OddsJsonTest, DamagedJsonIsRefusedWithWhatIsWrong) {
    struct Case {
        const char* name;
        std::function<void(Json&)> damage;
        const char* error;
    };
    // Each error is only a part of the expected message. The figure 1e15 is stored as a double, so
    // it is refused for not being whole rather than for its size, and first battle 301 is just one
    // past the run's 300.
    const Case cases[] = {
        {"another format", [](Json& j) { j["format"] = "tbs-odds 9"; }, "not the JSON of an odds run"},
        {"no outcomes", [](Json& j) { j.erase("outcomes"); }, "\"outcomes\" is missing"},
        {"outcomes not adding up", [](Json& j) { j["outcomes"]["neither"] = j["outcomes"]["neither"].get<int>() + 1; },
         "do not add up"},
        {"negative count", [](Json& j) { j["battles"] = -5; }, "out of range"},
        {"battles as text", [](Json& j) { j["battles"] = "300"; }, "not a whole number"},
        {"huge unit", [](Json& j) { j["units"][0]["figures"] = 1e15; }, "not a whole number"},
        {"bin out of range",
         [](Json& j) { j["rounds"]["histogram"]["bins"]["101"] = 1; }, "bins are damaged"},
        {"bins not counting every battle",
         [](Json& j) { j["rounds"]["histogram"]["bins"] = Json::object(); }, "does not count every battle"},
        {"a class of a stranger", [](Json& j) { j["classes"][0]["survivors"].push_back(4711); }, "did not fight"},
        {"a class past the battles", [](Json& j) { j["classes"][0]["first_battle"] = 301; }, "out of range"},
        {"unknown terrain", [](Json& j) { j["setup"]["terrain"] = "moon"; }, "unknown terrain"},
    };
    for (const Case& c : cases) {
        // Parsed anew for each case, so that one damage cannot hide behind an earlier one.
        Json j = Json::parse(text);
        c.damage(j);
        OddsReport read;
        std::string error;
        EXPECT_FALSE(ReadOddsJson(j.dump(), read, error)) << c.name;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
    }
    OddsReport read;
    std::string error;
    // These fail at different depths: no JSON at all, JSON cut short, a value that is no object, a
    // format of the wrong type, and bytes that are not UTF-8.
    for (const char* junk : {"", "[", "null", "{\"format\": 1}", "\xff\xfe"}) {
        EXPECT_FALSE(ReadOddsJson(junk, read, error)) << junk;
        EXPECT_FALSE(error.empty());
    }
}

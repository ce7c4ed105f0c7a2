/*
 * Checks the reader of "key = value" files, both from text in memory and from files on disk. A
 * refused text gives an empty result and leaves the reason in the caller's error string, led by
 * the file name and, for a bad line, its number. Most tests use short texts written in place. The
 * last one loads the configuration kept in the source tree and holds its advertising and store
 * values to a fixed form, so an edit to that file can fail here.
 */
#include "engine/core/io/config_file.h"

#include <gtest/gtest.h>
#include <regex>
#include <set>

#include "tests/io/temp_dir.h"

namespace bt::engine {
namespace {

// For texts that should parse. A refusal is recorded with the parser's message, and an empty
// configuration is returned so the caller's checks can still run. "test.conf" is just the name
// used in messages; no such file is read.
ConfigFile parsed(std::string_view text) {
    std::string error;
    auto config = ConfigFile::parse(text, "test.conf", error);
    EXPECT_TRUE(config) << error;
    return config.value_or(ConfigFile{});
}

TEST(ConfigFile, ReadsKeysValuesAndComments) {
    // The byte order mark must be dropped, or the first line would not start with "#". The spaced
    // value loses its outer blanks and the carriage return but keeps the space between its words.
    ConfigFile config = parsed(
        "\xEF\xBB\xBF# comment\n"
        "\n"
        "   # indented comment\n"
        "plain=one\n"
        "  spaced.key_2-x   =   two words  \r\n"
        "link = https://store.example.com/apps/page#reviews\n"
        "empty =\n");
    EXPECT_EQ(config.get("plain"), "one");
    EXPECT_EQ(config.get("spaced.key_2-x"), "two words");
    // A "#" inside a value belongs to it.
    EXPECT_EQ(config.get("link"), "https://store.example.com/apps/page#reviews");
    // A key set to nothing counts as set, so the fallback is not used; it serves keys that are
    // absent.
    EXPECT_EQ(config.get("empty", "fallback"), "");
    EXPECT_EQ(config.get("missing"), "");
    EXPECT_EQ(config.get("missing", "fallback"), "fallback");
}

TEST(ConfigFile, SplitsListsAtCommas) {
    // Items are trimmed and empty ones dropped, so the double comma and the trailing one add
    // nothing and four names remain.
    ConfigFile config = parsed("devices = A, B ,C,, D ,\nsingle = only\nnone =\n");
    EXPECT_EQ(config.list("devices"), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(config.list("single"), (std::vector<std::string>{"only"}));
    EXPECT_TRUE(config.list("none").empty());
    EXPECT_TRUE(config.list("missing").empty());
}

TEST(ConfigFile, ErrorsNameFileAndLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Blank and comment lines count towards the number: in the second text the bad line is the
    // third, after an empty one.
    const Case cases[] = {
        {"no equals sign", "test.conf:1: expected 'key = value'"},
        {"a = 1\n\n = 2", "test.conf:3: missing key"},
        {"two words = 1", "test.conf:1: key 'two words' may hold only"},
        {"a = 1\n# c\na = 2", "test.conf:3: key 'a' is already set on line 1"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ConfigFile::parse(c.text, "test.conf", error)) << c.text;
        EXPECT_TRUE(error.starts_with(c.error)) << error;
    }
}

TEST(ConfigFile, MissingFileIsNamed) {
    test::TempDir temp;
    std::string error;
    EXPECT_FALSE(ConfigFile::load(temp.path() / "absent.conf", error));
    EXPECT_NE(error.find("absent.conf: cannot open"), std::string::npos) << error;
}

TEST(ConfigFile, LoadReportsTheFileName) {
    test::TempDir temp;
    test::writeFile(temp.path() / "bad.conf", "ok = 1\nbroken\n");
    std::string error;
    EXPECT_FALSE(ConfigFile::load(temp.path() / "bad.conf", error));
    EXPECT_EQ(error, (temp.path() / "bad.conf").string() + ":2: expected 'key = value'");
}

TEST(ConfigFile, ShippedConfigurationHoldsEveryValueTheGameReads) {
    std::string error;
    auto config = ConfigFile::load(std::filesystem::path(BT_SOURCE_DIR) / "config" / "blocktower.conf", error);
    // Must stop the test on failure, since everything after it reads through config.
    ASSERT_TRUE(config) << error;

    const std::regex unit("studio-demo-account/[0-9]{10}");
    std::set<std::string> units;
    for (const char* key : {"ad.unit.menu_banner", "ad.unit.classic_menu_banner", "ad.unit.match_interstitial",
                            "ad.unit.balance_interstitial"}) {
        EXPECT_TRUE(std::regex_match(config->get(key), unit)) << key << " = " << config->get(key);
        units.insert(config->get(key));
    }
    // The set merges equal values, so a size of four proves that no two placements share a unit.
    EXPECT_EQ(units.size(), 4u);

    std::vector<std::string> devices = config->list("ad.test_devices");
    ASSERT_EQ(devices.size(), 4u);
    EXPECT_EQ(devices[0], "EMULATOR");
    // Starts at 1 because the first entry is a word, checked above, while the others must be 32
    // upper-case hexadecimal digits.
    for (std::size_t i = 1; i < devices.size(); ++i)
        EXPECT_TRUE(std::regex_match(devices[i], std::regex("[0-9A-F]{32}"))) << devices[i];
    EXPECT_EQ(std::set<std::string>(devices.begin(), devices.end()).size(), 4u);

    // Values are compared as text, so writing 1.50 in the file would fail although the number is
    // the same.
    EXPECT_EQ(config->get("ad.load_delay_seconds"), "1.5");
    EXPECT_EQ(config->get("ad.fail"), "false");
    for (const char* key : {"store.first_game", "store.second_game"})
        EXPECT_TRUE(config->get(key).starts_with("https://store.example.com/")) << key;
    EXPECT_NE(config->get("store.first_game"), config->get("store.second_game"));
}

}  // namespace
}  // namespace bt::engine

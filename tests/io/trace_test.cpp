/*
 * Checks the text that Trace writes, mostly by comparing the whole file with the lines expected.
 * The fixture opens a trace on a fresh file before each of its tests; a test writes events, some
 * with fields chained onto Trace::Event, and then reads the file back through closedText(), or
 * after flush() while the trace is still open. Numbers, string escapes and damaged UTF-8 are run
 * through tables of cases, each case adding one line to the expected text. The last test uses no
 * fixture, since it needs a trace that has not been opened.
 */
#include "engine/core/io/trace.h"

#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <vector>

#include "tests/io/temp_dir.h"

namespace bt::engine {
namespace {

using test::readFile;
using test::TempDir;

class TraceTest : public testing::Test {
protected:
    // A failed ASSERT here makes gtest skip the test body, so no test runs on a trace that did not
    // open.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(trace.open(file, error)) << error;
    }

    // The whole file once the trace is closed.
    std::string closedText() {
        // Closing comes first, so that lines still held back by the trace are in the file when it
        // is read.
        trace.close();
        return readFile(file);
    }

    // The order of these members matters: file is built from temp.path(), and trace, declared
    // last, is destroyed first, before the folder it writes into.
    TempDir temp;
    std::filesystem::path file = temp.path() / "trace.jsonl";
    Trace trace;
};

TEST_F(TraceTest, WritesOneJsonObjectALineWithFieldsInOrder) {
    trace.write(2.7, 162, "text", Trace::Event().str("object", "BildirimText").str("text", "Sıra Bilgisayarda"));
    // Passed as a span over a vector, while the other fields use a braced list; both forms must
    // give the same kind of array.
    const std::vector<float> colour = {1, 0.5f, 0.25f, 1};
    trace.write(7, 420, "dump",
                Trace::Event()
                    .str("object", "Cube 9")
                    .vec("position", {0.1f, -2.5f, 1e-7f})
                    .vec("rotation", {0, 0, 0, 1})
                    .vec("colour", std::span<const float>(colour))
                    .boolean("active", true));
    // An event without fields ends after its name. The time is rounded to three decimals, 9.0005
    // to 9.001, and the largest 64-bit frame must keep all its digits, which it would lose on the
    // way through a double.
    trace.write(9.0005, std::numeric_limits<std::uint64_t>::max(), "quit");
    trace.write(0, 0, "setting", Trace::Event().str("key", "Skor").integer("value", -42).boolean("on", false));

    EXPECT_EQ(closedText(),
              "{\"t\":2.700,\"frame\":162,\"ev\":\"text\",\"object\":\"BildirimText\",\"text\":\"Sıra Bilgisayarda\"}\n"
              "{\"t\":7.000,\"frame\":420,\"ev\":\"dump\",\"object\":\"Cube 9\",\"position\":[0.1,-2.5,1e-07],"
              "\"rotation\":[0,0,0,1],\"colour\":[1,0.5,0.25,1],\"active\":true}\n"
              "{\"t\":9.001,\"frame\":18446744073709551615,\"ev\":\"quit\"}\n"
              "{\"t\":0.000,\"frame\":0,\"ev\":\"setting\",\"key\":\"Skor\",\"value\":-42,\"on\":false}\n");
}

TEST_F(TraceTest, NumbersAreShortExactAndValidJson) {
    struct Case {
        double value;
        const char* written;
    };
    // A float widened to double is really 0.10000000149011612, yet must be written as 0.1, while a
    // true double such as 1.0 / 3 keeps as many digits as it needs. JSON has no NaN or infinity,
    // so these become null.
    const Case cases[] = {
        {0.75, "0.75"},
        {static_cast<double>(0.1f), "0.1"},
        {0.1, "0.1"},
        {1.0 / 3, "0.3333333333333333"},
        {1234567.0, "1234567"},
        {-0.0, "-0"},
        {1e300, "1e+300"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {std::numeric_limits<double>::infinity(), "null"},
        {-std::numeric_limits<double>::infinity(), "null"},
    };
    std::string expected;
    for (const Case& c : cases) {
        trace.write(1, 1, "fov", Trace::Event().num("value", c.value));
        expected += std::string("{\"t\":1.000,\"frame\":1,\"ev\":\"fov\",\"value\":") + c.written + "}\n";
    }
    // A float cannot hold 16777217, so the literal itself already rounds to 16777216, and the
    // trace writes the value it was given.
    trace.write(1, 1, "v", Trace::Event().vec("p", {std::numeric_limits<float>::quiet_NaN(), 16777217.0f}));
    expected += "{\"t\":1.000,\"frame\":1,\"ev\":\"v\",\"p\":[null,16777216]}\n";
    EXPECT_EQ(closedText(), expected);
}

TEST_F(TraceTest, StringsAreEscaped) {
    struct Case {
        std::string_view text;
        const char* written;
    };
    // The explicit length 3 keeps the zero byte in the view. The delete character, the slash and
    // letters beyond ASCII need no escape in JSON and pass through unchanged.
    const Case cases[] = {
        {"say \"hi\"", R"("say \"hi\"")"},
        {"back\\slash", R"("back\\slash")"},
        {"line\nbreak\ttab\r\b\f", R"("line\nbreak\ttab\r\b\f")"},
        {std::string_view("\x01\x1f\0", 3), R"("\u0001\u001f\u0000")"},
        {"\x7f/ İğ", "\"\x7f/ İğ\""},
        {"", R"("")"},
    };
    std::string expected;
    for (const Case& c : cases) {
        // The same text serves once as a value and once as a field name, since both have to be
        // escaped.
        trace.write(0, 0, "log", Trace::Event().str("line", c.text).str(c.text, ""));
        expected += std::string("{\"t\":0.000,\"frame\":0,\"ev\":\"log\",\"line\":") + c.written + "," + c.written +
                    ":\"\"}\n";
    }
    EXPECT_EQ(closedText(), expected);
}

// A configuration value with a damaged byte (an ad unit, a store link) must not make the
// trace unreadable: each stray byte reads as U+FFFD, every whole character stays.
TEST_F(TraceTest, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    struct Case {
        std::string_view text;
        const char* written;
    };
    // Decoding resumes right after a byte that was replaced. In "\xc3(ğ" only the first byte is
    // lost and the bracket survives, and a refused four-byte sequence gives four replacement
    // characters, not one.
    const Case cases[] = {
        {"unit\xff", "\"unit\uFFFD\""},
        {"\xc3", "\"\uFFFD\""},                              // cut off at the end
        {"\xc3(ğ", "\"\uFFFD(ğ\""},                          // cut off before a whole one
        {"\xc0\xaf", "\"\uFFFD\uFFFD\""},                    // overlong '/'
        {"\xed\xa0\x80", "\"\uFFFD\uFFFD\uFFFD\""},          // a surrogate
        {"\xf4\x90\x80\x80", "\"\uFFFD\uFFFD\uFFFD\uFFFD\""},  // above U+10FFFF
        {"\x80link", "\"\uFFFDlink\""},                       // a stray continuation byte
        {"İ\xf0\x9f\x8e\xb2", "\"İ\xf0\x9f\x8e\xb2\""},          // four bytes, whole
    };
    std::string expected;
    for (const Case& c : cases) {
        trace.write(0, 0, "url", Trace::Event().str("url", c.text));
        expected += std::string("{\"t\":0.000,\"frame\":0,\"ev\":\"url\",\"url\":") + c.written + "}\n";
    }
    EXPECT_EQ(closedText(), expected);
}

TEST_F(TraceTest, FlushMakesLinesVisibleWhileOpen) {
    trace.write(0, 0, "scene", Trace::Event().integer("index", 0).str("name", "menu"));
    EXPECT_TRUE(trace.flush());
    // The file is read directly because closedText() would close the trace, and closing would
    // bring the line out even if flush() did nothing.
    EXPECT_EQ(readFile(file), "{\"t\":0.000,\"frame\":0,\"ev\":\"scene\",\"index\":0,\"name\":\"menu\"}\n");
    EXPECT_TRUE(trace.isOpen());
}

TEST_F(TraceTest, AWholeMatchOfLinesArrivesComplete) {
    constexpr int lines = 20000;
    for (int i = 0; i < lines; ++i)
        trace.write(i / 60.0, static_cast<std::uint64_t>(i), "text", Trace::Event().str("object", "SkorText").integer("n", i));
    std::istringstream in(closedText());
    int count = 0;
    // The running count doubles as the expected "n" of each line, so a line that is missing, cut
    // or out of order fails at once; the count after the loop catches lines missing at the end.
    for (std::string line; std::getline(in, line); ++count) {
        std::string tail = ",\"n\":" + std::to_string(count) + "}";
        ASSERT_TRUE(line.ends_with(tail)) << line;
    }
    EXPECT_EQ(count, lines);
}

TEST_F(TraceTest, MovedTraceKeepsWritingToTheSameFile) {
    trace.write(0, 0, "first");
    Trace moved = std::move(trace);
    // The trace moved from counts as closed, so the write of "lost" goes nowhere instead of mixing
    // into the file that now belongs to the other object.
    EXPECT_FALSE(trace.isOpen());
    trace.write(0, 0, "lost");
    moved.write(0, 1, "second");
    moved.close();
    EXPECT_EQ(readFile(file), "{\"t\":0.000,\"frame\":0,\"ev\":\"first\"}\n{\"t\":0.000,\"frame\":1,\"ev\":\"second\"}\n");
}

TEST(Trace, ClosedTraceIgnoresWritesAndBadPathIsReported) {
    TempDir temp;
    Trace trace;
    EXPECT_FALSE(trace.isOpen());
    trace.write(0, 0, "quit");
    // With nothing open there is nothing that could fail to be written, so flush() reports
    // success.
    EXPECT_TRUE(trace.flush());

    std::string error;
    // The folder "missing" does not exist and open() does not create it. The trace stays closed,
    // and the error names the path.
    EXPECT_FALSE(trace.open(temp.path() / "missing" / "trace.jsonl", error));
    EXPECT_NE(error.find("missing/trace.jsonl"), std::string::npos) << error;
    EXPECT_FALSE(trace.isOpen());
}

}  // namespace
}  // namespace bt::engine

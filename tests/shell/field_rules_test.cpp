/*
 * Tests the checks for float, integer, hex and DOS path fields, which answer with a complaint, or
 * with an empty string when the text is accepted. The longer tests walk a table of texts and name
 * the text that fails. Complaints are compared whole, so rewording one breaks its cases here.
 */
#include "shell/dialogs/field_rules.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    std::string szText;
    std::string szComplaint;
};

// The check appends its limit to these. The limits themselves are accepted: 1e37 and +65536 pass
// below.
const std::string TOO_LARGE = "The input value was too large.  It must be less than ";
const std::string TOO_SMALL = "The input value was too small.  It must be greater than ";

TEST(FieldRules, FloatsAreWholeTextsWithinTheirLimits) {
    const std::string format =
        "Floating point format not recognised.  The number must be in one of the following "
        "formats: [+-]X.XXXXE[+-]XX or [+-]X.XXXX";
    // Blanks around a number are allowed, blanks inside it are not. 1e38 fits a float but passes
    // the limit, 1e999 overflows even a double, and nan counts as too large.
    const Case cases[] = {
        {"-2.5E-3", ""},
        {" .5 ", ""},
        {"1e37", ""},
        {"-1e+37", ""},
        {"1e38", TOO_LARGE + "1e+37"},
        {"-1e38", TOO_SMALL + "-1e+37"},
        {"1e999", TOO_LARGE + "1e+37"},
        {"nan", TOO_LARGE + "1e+37"},
        {std::string(5000, '9'), TOO_LARGE + "1e+37"},
        {"", format},
        {"-", format},
        {"12abc", format},
        {"1 2", format},
        {"1" + std::string(5000, '-'), format},
    };
    for (const auto& [text, complaint] : cases) {
        EXPECT_EQ(checkFloat(text, 1e37f, -1e37f), complaint) << text;
    }
}

TEST(FieldRules, IntegersNeverWrapIntoRange) {
    const std::string format =
        "Integer format not recognised.  The number must be in the following format: [+-]XXXXXXXXX";
    // Cut to 32 bits, 4294967301 and -4294967291 would both become 5, which lies between 1 and
    // 65536.
    const Case cases[] = {
        {"1", ""},
        {"+65536", ""},
        {"65537", TOO_LARGE + "65536"},
        {"0", TOO_SMALL + "1"},
        {"4294967301", TOO_LARGE + "65536"},  // 2^32 + 5
        {"-4294967291", TOO_SMALL + "1"},
        {"18446744073709551621", TOO_LARGE + "65536"},  // 2^64 + 5
        {"", format},
        {"1.5", format},
        {"5-", format},
    };
    for (const auto& [text, complaint] : cases) {
        EXPECT_EQ(checkInteger(text, 65536, 1), complaint) << text;
    }
    // Wrapped to 32 bits this would be INT32_MIN, which the lower limit accepts.
    EXPECT_EQ(checkInteger("2147483648", INT32_MAX, INT32_MIN), TOO_LARGE + "2147483647");

    EXPECT_EQ(checkHex("fF", 255, -1), "");
    // Eight hex digits are read as a 32-bit pattern, so FFFFFFFF is -1, the lower limit. A ninth
    // digit must not be cut off to leave 5.
    EXPECT_EQ(checkHex("FFFFFFFF", 255, -1), "");
    EXPECT_EQ(checkHex("100000005", 255, -1), TOO_LARGE + "255");
    EXPECT_EQ(checkHex("g", 255, -1), "Hex integer format not recognised");
}

TEST(FieldRules, DosPathNamesTheRuleThatItBreaks) {
    // A part followed by a backslash is judged as a directory, the last part as the file name, so
    // the same fault gets two wordings. Both allow eight letters and an extension of three.
    const Case cases[] = {
        {"C:\\ABCDEFGH.IJK\\..\\ABCDEFGH.IJK", ""},
        {"a:b", ""},
        {":a", "Drive specification too long or not present."},
        {"ab:c", "Drive specification too long or not present."},
        {"a:b:c", "Too many drive specifications (':')."},
        {"..a\\b", "\\ needs to follow .. in directory path."},
        {"a\\..", "\\ needs to follow .. in directory path."},
        {"a.bcde\\f", "Directory extension too long."},
        {"a.\\f", "No directory extension given."},
        {"abcdefghi\\f", "Directory name too long."},
        {"a\\\\f", "No directory name given."},
        {"a.bcde", "File name extension too long."},
        {"a.", "No file name extension given."},
        {"abcdefghi.j", "File name too long."},
        {"a\\", "No file name given."},
        {"", "No file name given."},
        {"a?\\b", "Wildcards are not allowed."},
        {"*.trx", "Wildcards are not allowed."},
    };
    for (const auto& [text, complaint] : cases) EXPECT_EQ(checkDosPath(text), complaint) << text;
}

}  // namespace

// Number/text conversions: what handlers write into controls and read back.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/core/number_text.h"

namespace {

using rt::Floor;
using rt::Floor16;
using rt::Int16;
using rt::NumberText;
using rt::RangeError;
using rt::TextInteger;
using rt::TextNumber;

// Checks the conversions between numbers and the text in controls: NumberText writes, TextNumber
// and TextInteger read, Floor and Floor16 round down. Most tests run a table of inputs with exact
// results, such as the DoubleCase rows; others feed written text back in, as a countdown handler
// does. Text that is no number must raise ConversionError, and a result outside 16 bits
// RangeError. The last test repeats the main conversions under a locale with a decimal comma.
struct DoubleCase {
    double value;
    const char* text;
};

TEST(NumberTextTest, DoublesGiveShortestPlainText) {
    // The texts hold at most 15 significant digits, which is what turns 0.1 + 0.2 into "0.3" and
    // cuts a third after fifteen threes. Negative zero loses its sign.
    const DoubleCase cases[] = {
        {60 - 0.1, "59.9"},  // 59.899999999999999 at full precision
        {60.0, "60"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},  // 0.30000000000000004 at full precision
        {-0.1, "-0.1"},
        {-25.5, "-25.5"},
        {-0.0, "0"},
        {0.0, "0"},
        {123456789012345.0, "123456789012345"},
        {1.0 / 3.0, "0.333333333333333"},
        {-2.0 / 3.0, "-0.666666666666667"},
        {7.0, "7"},
    };
    for (const DoubleCase& c : cases) {
        EXPECT_EQ(NumberText(c.value), c.text) << "value " << c.value;
    }
}

TEST(NumberTextTest, Int16GivesDigitsWithLeadingMinus) {
    // -32768 is listed because its magnitude does not fit in 16 bits, so its digits cannot be had
    // by negating it within the type.
    const std::pair<int, const char*> cases[] = {
        {0, "0"},           {5, "5"},         {-25, "-25"},       {32765, "32765"},
        {-32765, "-32765"}, {32767, "32767"}, {-32768, "-32768"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(NumberText(Int16(value)), text);
    }
}

// Each step reads the text back, so the count lands on an exact tenth every time
// instead of drifting into long fractions.
TEST(NumberTextTest, CountdownThroughTextStaysOnCleanTenths) {
    std::string text = NumberText(Int16(60));
    for (int step = 1; step <= 600; ++step) {
        text = NumberText(TextNumber(text) - 0.1);
        // The expected text comes from whole tenths, free of floating-point error: step 1 leaves
        // 599 and gives "59.9", step 10 leaves 590 and gives "59".
        const int tenths = 600 - step;
        const std::string expected =
            tenths % 10 == 0 ? std::to_string(tenths / 10)
                             : std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
        // Stops at the first wrong step, since every later one builds on this text.
        ASSERT_EQ(text, expected) << "step " << step;
    }
    EXPECT_EQ(text, "0");
    // A countdown that runs while the number is above zero must end here, with no tiny remainder
    // left.
    EXPECT_FALSE(TextNumber(text) > 0);
}

TEST(NumberTextTest, TextReadsBackWhatNumberTextWrote) {
    const double values[] = {59.9, 0.1, -0.1, -32765, 32767, 1.0 / 3.0, 123456789012345.0, 0.5};
    for (double v : values) {
        const std::string text = NumberText(v);
        // The texts are compared, not the doubles: a third loses digits when written and does not
        // read back as the same double, but writing it again must give the same text.
        EXPECT_EQ(NumberText(TextNumber(text)), text) << text;
    }
    for (int v : {-32768, -25, 0, 15, 32767}) {
        EXPECT_EQ(TextInteger(NumberText(Int16(v))), Int16(v));
        EXPECT_EQ(TextNumber(NumberText(Int16(v))), v);
    }
}

TEST(NumberTextTest, TextIntegerRoundsHalfToEven) {
    // Only exact ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; 2.6 and 59.9
    // simply go to the nearest integer.
    const std::pair<const char*, int> cases[] = {
        {"2.5", 2},
        {"3.5", 4},
        {"-2.5", -2},
        {"-3.5", -4},
        {"0.5", 0},
        {"1.5", 2},
        {"2.4", 2},
        {"2.6", 3},
        {"-0.4", 0},
        {"59.9", 60},
        {"-32768.5", -32768},  // the tie goes to the even
                               // -32768, which fits
        {"-32767.5", -32768},
        {"32766.5", 32766},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(TextInteger(text), Int16(expected)) << text;
    }
}

TEST(NumberTextTest, TextThatIsNoNumberIsRejected) {
    // The whole text must be a number with a point: "59,9" and "12x" are not read as far as they
    // make sense, and blank text does not count as zero.
    for (const char* text : {"", "abc", "59,9", "12x", " "}) {
        EXPECT_THROW(TextNumber(text), rt::ConversionError) << '"' << text << '"';
    }
}

TEST(FloorTest, FloorGoesDownForNegatives) {
    // Cutting off the fraction would give -2 for -2.3 and 0 for -0.5; rounding down gives -3 and
    // -1.
    const std::pair<double, double> cases[] = {
        {2.7, 2}, {2.0, 2}, {-2.0, -2}, {-2.3, -3}, {-0.5, -1}, {0.0, 0}, {9499.99, 9499},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(Floor(value), expected) << value;
    }
}

TEST(FloorTest, Floor16GoesDownForNegatives) {
    // The range applies to the rounded result, not to the input: 32767.5 becomes 32767 and fits.
    // Even -1e-9 goes down to -1.
    const std::pair<double, int> cases[] = {
        {2.7, 2},         {-2.3, -3},         {-0.5, -1},         {-1e-9, -1},
        {32767.5, 32767}, {-32767.5, -32768}, {-32768.0, -32768}, {9.999999, 9},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(Floor16(value), Int16(expected)) << value;
    }
}

TEST(FloorTest, Floor16AndTextIntegerOutsideSixteenBitsRaise) {
    // -32768.5 rounds down to -32769 and raises here, while TextInteger takes the same number to
    // the even -32768.
    for (double v : {32768.0, -32768.5, -32769.0, 1e10, -1e10}) {
        EXPECT_THROW(Floor16(v), RangeError) << v;
    }
    // The tie in "32767.5" goes up to the even 32768, just outside. "1E+15" is a valid number, so
    // it must fail for its range and not as unreadable text.
    for (const char* text : {"32767.5", "32768", "-32769", "-32768.6", "1E+15"}) {
        EXPECT_THROW(TextInteger(text), RangeError) << text;
    }
}

// Qt sets the C locale from the environment, so the conversions must not follow it.
class CommaLocaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The name is copied into a string because later setlocale() calls may overwrite the
        // buffer that this one returns.
        saved_ = std::setlocale(LC_ALL, nullptr);
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8",
                                 "ru_RU.UTF-8", "it_IT.UTF-8", "es_ES.UTF-8", "nl_NL.UTF-8"}) {
            // setlocale() gives null for a locale that is not installed and then changes nothing.
            // The decimal point is checked as well, as the name alone does not prove a comma.
            if (std::setlocale(LC_ALL, name) && std::localeconv()->decimal_point[0] == ',') {
                return;
            }
        }
        // An attempt in the loop may have set a locale without a comma, so the old one is put back
        // before the skip.
        std::setlocale(LC_ALL, saved_.c_str());
        GTEST_SKIP() << "no locale with a comma decimal separator is installed";
    }
    // The locale belongs to the whole process, and tests that run later would inherit the comma.
    void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

    std::string saved_;
};

TEST_F(CommaLocaleTest, ConversionsIgnoreTheProcessLocale) {
    char printed[16];
    // snprintf() follows the locale, so "59,9" proves that the comma is in force; without this the
    // checks below could pass for no reason.
    std::snprintf(printed, sizeof printed, "%g", 59.9);
    ASSERT_STREQ(printed, "59,9") << "the locale did not take effect";

    EXPECT_EQ(NumberText(60 - 0.1), "59.9");
    EXPECT_EQ(NumberText(-0.5), "-0.5");
    EXPECT_EQ(TextNumber("59.9"), 59.9);
    EXPECT_EQ(TextInteger("2.5"), Int16(2));
    // Both directions take part in every step, so a comma written or expected by either one would
    // break the countdown.
    std::string text = "60";
    for (int step = 0; step < 600; ++step)
        text = NumberText(TextNumber(text) - 0.1);
    EXPECT_EQ(text, "0");
}

}  // namespace

// Checked 16-bit arithmetic: results outside -32768..32767 raise instead of wrapping.
#include <gtest/gtest.h>

#include "runtime/core/int16.h"

namespace {

using rt::Int16;
using rt::RangeError;

// Checks rt::Int16 at the edges of its range: a table of sums, differences and products runs
// through Apply, and each row expects either a value or a RangeError. Negation, construction from
// int and the error's text have their own tests. Operands are converted to Int16 on the call to
// Apply, so both must fit 16 bits themselves; otherwise a raising row would pass without its
// operation being reached.
enum class Op { Add, Subtract, Multiply };

struct Case {
    int a;
    Op op;
    int b;
    int expected;  // ignored when `raises`
    bool raises;
};

Int16 Apply(Int16 a, Op op, Int16 b) {
    switch (op) {
        case Op::Add:
            return a + b;
        case Op::Subtract:
            return a - b;
        case Op::Multiply:
            return a * b;
    }
    // Reached only by a value outside the three enumerators; the result is then 0.
    return {};
}

TEST(Int16Test, ArithmeticAtTheEdgesOfTheRange) {
    // The rows come mostly in pairs on either side of an edge: 181 * 181 is 32761 and fits, 182 *
    // 181 is 32942 and raises. Likewise -1 - (-32768) is 32767, but 0 - (-32768) is 32768, one too
    // many.
    const Case cases[] = {
        {32766, Op::Add, 1, 32767, false},        {32767, Op::Add, 1, 0, true},
        {-32767, Op::Add, -1, -32768, false},     {-32768, Op::Add, -1, 0, true},
        {-32768, Op::Add, 32767, -1, false},      {-32767, Op::Subtract, 1, -32768, false},
        {-32768, Op::Subtract, 1, 0, true},       {0, Op::Subtract, -32768, 0, true},
        {-1, Op::Subtract, -32768, 32767, false}, {32767, Op::Subtract, -1, 0, true},
        {181, Op::Multiply, 181, 32761, false},   {182, Op::Multiply, 181, 0, true},
        {-32768, Op::Multiply, 1, -32768, false}, {-32768, Op::Multiply, -1, 0, true},
        {-16384, Op::Multiply, 2, -32768, false}, {16384, Op::Multiply, 2, 0, true},
        {5, Op::Multiply, 6553, 32765, false},    {5, Op::Multiply, -6553, -32765, false},
        {5, Op::Multiply, 6554, 0, true},         {5, Op::Multiply, -6554, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " op" << static_cast<int>(c.op) << " " << c.b);
        if (c.raises) {
            EXPECT_THROW(Apply(c.a, c.op, c.b), RangeError);
        } else {
            EXPECT_EQ(Apply(c.a, c.op, c.b).value(), c.expected);
        }
    }
}

TEST(Int16Test, NegationOfTheSmallestValueRaises) {
    // The range has one more negative value than positive ones, so 32768 has no place in it.
    EXPECT_THROW(-Int16(-32768), RangeError);
    EXPECT_EQ((-Int16(32767)).value(), -32767);
    EXPECT_EQ((-Int16(-32767)).value(), 32767);
}

TEST(Int16Test, ConversionFromIntOutsideTheRangeRaises) {
    EXPECT_THROW(Int16(32768), RangeError);
    EXPECT_THROW(Int16(-32769), RangeError);
    EXPECT_EQ(Int16(-32768).value(), -32768);
    EXPECT_EQ(Int16().value(), 0);
}

TEST(Int16Test, RangeErrorNamesTheOverflow) {
    try {
        (void)(Int16(32767) + Int16(1));
        // FAIL() records the failure and returns; it throws nothing that the handler below could
        // catch.
        FAIL() << "no error raised";
    } catch (const RangeError& e) {
        EXPECT_NE(std::string(e.what()).find("Overflow"), std::string::npos) << e.what();
    }
}

}  // namespace

// The benchmarks' summary of a series of intervals at the sizes where ranks go wrong.
#include "interval_summary.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace {

using test_support::IntervalSummary;
using test_support::Summarize;

// 1, 2, ..., n in reverse, so that the summary has to sort.
std::vector<double> Descending(int n) {
    std::vector<double> values(static_cast<std::size_t>(n));
    std::iota(values.rbegin(), values.rend(), 1.0);
    return values;
}

struct Case {
    std::string name;
    std::vector<double> values;
    IntervalSummary want;
};

TEST(IntervalSummaryTest, RanksAtOddEvenAndHundredfoldCounts) {
    const Case cases[] = {
        {"one", {7.5}, {7.5, 7.5, 7.5, 7.5}},
        {"two", {3, 1}, {1, 2, 3, 3}},
        {"odd", {5, 1, 4, 2, 3}, {1, 3, 5, 5}},
        {"even", {4, 1, 3, 2}, {1, 2.5, 4, 4}},
        {"repeated", {2, 2, 9, 2}, {2, 2, 9, 9}},
        // p99 is the 99th of 100 and the 198th of 200: not the worst.
        {"100", Descending(100), {1, 50.5, 99, 100}},
        {"101", Descending(101), {1, 51, 100, 101}},
        {"200", Descending(200), {1, 100.5, 198, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto got = Summarize(c.values);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->best, c.want.best);
        EXPECT_EQ(got->median, c.want.median);
        EXPECT_EQ(got->p99, c.want.p99);
        EXPECT_EQ(got->worst, c.want.worst);
    }
}

TEST(IntervalSummaryTest, EmptySeriesHasNoSummary) {
    EXPECT_FALSE(Summarize({}).has_value());
}

}  // namespace

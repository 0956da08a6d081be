// The figures the benchmarks give for a series of measured intervals (or any durations):
// the best, the median, the 99th percentile and the worst.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace test_support {

struct IntervalSummary {
    double best = 0;
    double median = 0;  // of an even count, the mean of the two middle values
    double p99 = 0;     // the smallest value that at least 99 % of the series do not exceed
    double worst = 0;
};

// None for an empty series.
inline std::optional<IntervalSummary> Summarize(std::vector<double> values) {
    if (values.empty())
        return std::nullopt;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    const std::size_t p99_rank = (n * 99 + 99) / 100;  // 99 % of n, rounded up; from 1
    return IntervalSummary{.best = values.front(),
                           .median = median,
                           .p99 = values[p99_rank - 1],
                           .worst = values.back()};
}

}  // namespace test_support

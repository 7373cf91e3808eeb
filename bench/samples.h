// A series of measurements, for the benchmarks that report more than a mean.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

class Samples {
public:
    void add(double value) { values.push_back(value); }
    void add(std::chrono::duration<double> time) { add(time.count()); } // as seconds

    double median() const { return percentile(50); }
    double largest() const { return percentile(100); }

    double percentile(int percent) const {
        if (values.empty()) return 0;
        std::vector<double> sorted = values;
        std::ranges::sort(sorted);
        return sorted[(sorted.size() - 1) * percent / 100];
    }

private:
    std::vector<double> values;
};

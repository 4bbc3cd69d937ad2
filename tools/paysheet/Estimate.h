#pragma once
// The mean of a simulated figure and its 99 % confidence interval: the normal
// approximation from the sample variance, or for a figure that is a chance (every
// sample 0 or 1) the Wilson score interval, which stays sound for rare events.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zandor::paysheet {

class Estimate {
public:
    static constexpr double kZ99 = 2.5758293035489004;

    // Successes out of trials, as if each had been added as 1 or 0.
    static Estimate proportion(std::int64_t successes, std::int64_t trials)
    {
        Estimate e;
        if (trials <= 0)
            return e;
        e.n_ = trials;
        e.mean_ = static_cast<double>(successes) / static_cast<double>(trials);
        e.m2_ = static_cast<double>(successes) * (1.0 - e.mean_);
        return e;
    }

    void add(double x)
    {
        ++n_;
        binary_ = binary_ && (x == 0.0 || x == 1.0);
        // Welford's update keeps the variance accurate over millions of samples.
        const double d = x - mean_;
        mean_ += d / static_cast<double>(n_);
        m2_ += d * (x - mean_);
    }
    std::int64_t count() const { return n_; }
    double mean() const { return mean_; }
    double variance() const { return n_ > 1 ? m2_ / static_cast<double>(n_ - 1) : 0.0; }
    bool isChance() const { return binary_; }

    // The 99 % interval.
    double low() const { return interval(-1); }
    double high() const { return interval(+1); }
    bool covers(double value) const { return value >= low() && value <= high(); }

private:
    double interval(int side) const
    {
        if (n_ == 0)
            return mean_;
        const double n = static_cast<double>(n_);
        if (!binary_)
            return mean_ + side * kZ99 * std::sqrt(variance() / n);
        const double z2 = kZ99 * kZ99;
        const double centre = (mean_ + z2 / (2 * n)) / (1 + z2 / n);
        const double half = kZ99 / (1 + z2 / n) * std::sqrt(mean_ * (1 - mean_) / n + z2 / (4 * n * n));
        return std::clamp(centre + side * half, 0.0, 1.0);
    }

    std::int64_t n_ = 0;
    double mean_ = 0;
    double m2_ = 0;
    bool binary_ = true;
};

} // namespace zandor::paysheet

#pragma once

#include <random>

// The program's random draws, behind an interface so that tests fix them.
class RandomSource
{
public:
    virtual ~RandomSource() = default;

    virtual void seedFromClock() = 0;
    // A uniform draw from [0, 1).
    virtual double draw() = 0;
};

class ClockSeededRandom final : public RandomSource
{
public:
    ClockSeededRandom();

    void seedFromClock() override;
    double draw() override;

private:
    std::mt19937_64 m_engine;
};

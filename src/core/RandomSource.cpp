#include "core/RandomSource.h"

#include <chrono>

ClockSeededRandom::ClockSeededRandom()
{
    seedFromClock();
}

void ClockSeededRandom::seedFromClock()
{
    m_engine.seed(std::uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

double ClockSeededRandom::draw()
{
    // generate_canonical may round up to 1.0 on some libraries; keep [0, 1).
    const double r = std::generate_canonical<double, 53>(m_engine);
    return r < 1.0 ? r : 0.0;
}

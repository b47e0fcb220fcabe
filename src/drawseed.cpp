#include "drawseed.h"

#include <QDateTime>

namespace {

std::optional<uint> fixedSeed;

} // namespace

void setDrawSeed(std::optional<uint> seed)
{
    fixedSeed = seed;
}

uint drawSeed()
{
    return fixedSeed.value_or(QDateTime::currentDateTime().toTime_t());
}

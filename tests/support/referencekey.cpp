#include "referencekey.h"

#include "paillier.h"

literal::Key referenceKey(const PaillierState &record)
{
    return keyOf(record);
}

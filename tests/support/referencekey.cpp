#include "referencekey.h"

#include "paillier.h"

literal::Key referenceKey(const PaillierState &record)
{
    literal::Key key;
    key.n = record.n;
    key.nSquared = record.nSquared;
    key.lambda = record.lambda;
    key.g = record.g;
    key.mu = record.mu;
    return key;
}

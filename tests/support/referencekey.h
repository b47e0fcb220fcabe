#ifndef REFERENCEKEY_H
#define REFERENCEKEY_H

#include "literal.h"

struct PaillierState;

// The key fields of the record, for the classroom algorithms.
literal::Key referenceKey(const PaillierState &record);

#endif // REFERENCEKEY_H

/*
 * Maps each filter code from 1 to 4 to one even/odd pair, testing both numbers by their remainder
 * against zero.
 */
#include "chart/ParityFilter.h"

namespace vtr {

bool ParityFilterPasses(int parityFilter, int z, int n)
{
    const bool zEven = z % 2 == 0;
    const bool nEven = n % 2 == 0;
    switch (parityFilter) {
    case 1: return zEven && nEven;
    case 2: return zEven && !nEven;
    case 3: return !zEven && nEven;
    case 4: return !zEven && !nEven;
    default: return true;
    }
}

}  // namespace vtr

#pragma once
// The parity filter of the charts (m_nParity): 0 all, 1 even-even, 2 even-odd, 3 odd-even,
// 4 odd-odd, Z first.

namespace vtr {

// Whether the filter lets a nuclide through; a value outside 1..4 lets every nuclide through.
bool ParityFilterPasses(int parityFilter, int z, int n);

}  // namespace vtr

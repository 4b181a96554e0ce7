#pragma once
// The text fields of a ground state, composed from its row of the table. Values are written as
// the table has them; only units and notations change where the fields ask for it.

#include <string>
#include <string_view>

#include "data/NuclideTextFile.h"
#include "tools/sampledata/GroundStateTable.h"

namespace vtr::sample {

// An uncertainty given in units of the value's last digit, in the value's own unit:
// ("-60607.163", "268") -> "0.268", ("-52.5", "1234") -> "123.4", ("8071", "4") -> "4".
// Empty when either is blank or the value's last digit cannot be told (an exponent).
std::string LastDigitUncertainty(std::string_view value, std::string_view digits);

// A decimal number divided by 10^places, by moving its point: ("55934935.537", 6) -> "55.934935537".
// Empty for a text that is not a plain decimal number.
std::string ShiftDecimalPoint(std::string_view value, int places);

// Two-digit year of an ENSDF cut-off date "31-Oct-2005" -> "05"; empty when there is none.
std::string EnsdfYear(std::string_view cutOffDate);

// The half-life value field: the value with its operator ("<2.6", ">300", "~0.046", ">=1.2E+20").
std::string HalfLifeValueText(const GroundState& row);

// The half-life unit field: "y" for years, "\xB5s" for microseconds, the others as written.
std::string HalfLifeUnitText(std::string_view unit);

// Fields: 1 the label ("56Fe"), 2-3 mass excess and its uncertainty in keV, 6-8 half-life value,
// unit and uncertainty (last-digit notation, as shown "613.9 (6) s"), 9 spin and parity,
// 15 ENSDF year, 16 decay modes, 17-18 atomic mass in u and its last-digit uncertainty,
// 19 binding energy per nucleon in keV. Fields the table has no value for stay empty.
NuclideTextRecord MakeGroundStateTexts(const GroundState& row, std::string_view label);

}  // namespace vtr::sample

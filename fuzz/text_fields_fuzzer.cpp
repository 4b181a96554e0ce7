// The fields of a text record as the pages read them (state flags of field 14, decay modes of
// field 16) and the leading integers of the users' text files, which must convert as strtol does.
// The input is one field.
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "data/LeadingInteger.h"
#include "data/NuclideTextFields.h"
#include "fuzz/FuzzSupport.h"

using vtr::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view field = vtr::fuzz::AsText(data, size);

    const vtr::StateFlags flags = vtr::ParseStateFlags(field);
    Check(!flags.uncertainAssignment || field.starts_with('*'));
    Check(!flags.orderDiffers || field.starts_with('&') || field.starts_with("*&"));

    // The entries are the field again, cut at every '/'.
    const std::vector<std::string> entries = vtr::SplitDecayEntries(field);
    std::string joined;
    for (std::size_t i = 0; i < entries.size(); ++i)
        joined += (i > 0 ? "/" : "") + entries[i];
    Check(joined == field);
    Check(entries.empty() == field.empty());
    for (const std::string& entry : entries) {
        const std::string shown = vtr::WithPercent(entry);
        Check(shown.starts_with(entry) && shown.size() <= entry.size() + 1);
    }

    // strtol on the text up to its first NUL byte.
    const std::string text(field.substr(0, field.find('\0')));
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    const bool converted = end != text.c_str();
    const bool inRange = errno != ERANGE && value >= INT_MIN && value <= INT_MAX;
    const auto refused = vtr::ParseLeadingInt(field, vtr::IntOutOfRange::Refuse);
    const auto saturated = vtr::ParseLeadingInt(field, vtr::IntOutOfRange::Saturate);
    Check(refused.has_value() == (converted && inRange));
    Check(saturated.has_value() == converted);
    if (refused)
        Check(*refused == value && saturated == refused);
    else if (saturated)
        Check(*saturated == (value < 0 ? INT_MIN : INT_MAX));
    return 0;
}

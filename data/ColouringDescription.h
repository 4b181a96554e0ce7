#pragma once
// A colouring description (.cmp): the user's text from which a complementary colouring file is
// made. Lines end with CR LF. A line starting with '*' is a comment and a line of two bytes or
// fewer (line end included) is blank; both are skipped. The other lines come in this order:
// six description lines starting with '-', a title line, nine colour lines (line k holds the
// digit k and a colour name), nine legend text lines (line k holds the digit k, the text starts
// at column 3), then data lines in fixed columns:
//   1-3 A, 5-7 Z, 9 state, 11 legend class, 13-26 text.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/ComplementaryFile.h"

namespace vtr {

struct ColouringDataLine {
    std::uint64_t lineNumber = 0;  // 1-based, counting every line of the file
    int a = 0;
    int z = 0;
    int state = 0;        // the digit of column 9, or 0 when it is not a digit
    int legendClass = 9;  // 1..9; 0 or a non-digit in column 11 gives 9
    std::string text;     // columns 13-26, CR and LF as blanks, trailing blanks cut (never the
                          // first character); empty when the line ends before column 13
};

struct ColouringDescriptionError {
    enum class Kind {
        NotADescriptionLine,  // one of the first six meaningful lines does not start with '-'
        MissingColourNumber,  // colour line k does not hold the digit k
        MissingLegendNumber,  // legend text line k does not hold the digit k
        TooShort,             // the file ends inside the header
        UnknownColour,        // colour line k names no known colour
    };
    Kind kind = Kind::TooShort;
    std::uint64_t line = 0;  // 1-based line number of the offending line (0 for TooShort)
    int legendClass = 0;     // k, for the colour and legend line errors
    std::string lineText;    // for UnknownColour: the line upper-cased, line end included
};

class ColouringDescription {
public:
    // Descriptions (text after the '-', line end cut, at most 25 bytes), title (first 14 bytes of
    // the line as read, line end included when shorter), legend texts (at most 14 bytes from
    // column 3, line end included when shorter) and colour codes.
    ComplementaryHeader header;
    std::vector<ColouringDataLine> dataLines;

    // Checks the header in file order, then the colour names of lines 1 to 9, and splits the
    // data lines into their columns. Lines are read whole.
    static std::variant<ColouringDescription, ColouringDescriptionError> Parse(std::string_view bytes);
};

// The colour code named in a colour line (English or French, any letter case, anywhere in the
// line; the first row of the name table found wins), or -1 when it names no known colour.
int ColourCodeOfLine(std::string_view line);

}  // namespace vtr

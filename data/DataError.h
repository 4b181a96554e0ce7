#pragma once
// An error from reading or writing a data file: which file, where in it, and why.

#include <string>
#include <utility>

namespace vtr {

struct DataError {
    std::string file;   // path as given to the reader or writer
    std::string where;  // "byte 120", "line 7", "record 3"; empty when it concerns the whole file
    std::string why;    // what is wrong, in plain words

    // "file: where: why" (or "file: why" without a place).
    std::string Message() const
    {
        std::string m = file;
        if (!where.empty())
            m += ": " + where;
        m += ": " + why;
        return m;
    }
};

}  // namespace vtr

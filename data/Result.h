#pragma once
// Result<T>: a value or a DataError. The data layer returns these instead of bare bools so the
// reason of a failure reaches the caller.

#include "data/DataError.h"

#include <cassert>
#include <optional>
#include <utility>
#include <variant>

namespace vtr {

template <class T>
class Result {
public:
    Result(T value) : m_v(std::move(value)) {}
    Result(DataError error) : m_v(std::move(error)) {}

    bool ok() const { return m_v.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() { assert(ok()); return std::get<0>(m_v); }
    const T& value() const { assert(ok()); return std::get<0>(m_v); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }

    const DataError& error() const { assert(!ok()); return std::get<1>(m_v); }

private:
    std::variant<T, DataError> m_v;
};

// For operations that produce nothing but may fail.
struct Done {};
using Status = Result<Done>;
inline Status Success() { return Done{}; }

}  // namespace vtr

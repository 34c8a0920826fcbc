#pragma once
// The two exceptions of the user-interface side: thrown by value on invalid
// arguments and caught by the callers.
#include <exception>

namespace Helper {

class CExceptionInvalidParameter : public std::exception
{
public:
    const char* what() const noexcept override { return "Invalid parameter detected"; }
};

class CExceptionInvalidImageMetric : public std::exception
{
public:
    const char* what() const noexcept override { return "Invalid image metric detected"; }
};

}  // namespace Helper

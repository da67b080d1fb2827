/*
 * Overrides a variable of the whole process and then puts back its former state, so nested
 * overrides of one name must end in reverse order.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace Tarvo {

/// Sets an environment variable for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        // Copied now, as `setenv` may invalidate this pointer.
        if (const char* before = std::getenv(name)) before_ = before;
        setenv(name, value, 1);
    }
    ~ScopedVariable() {
        if (before_) {
            setenv(name_, before_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Not copied, so the name must outlive this object.
    const char* name_;
    std::optional<std::string> before_;
};

}  // namespace Tarvo

// Reading a typed entry line as one number or one text item.
#pragma once

#include <string>
#include <string_view>

#include "numbers/precision.hpp"

namespace orbworks {

inline constexpr const char* kTypeMismatch = "Type mismatch";

// The outcome of reading an entry: the value, or a refusal. A refusal may
// carry a message ("Overflow", "Type mismatch") shown before "Redo from start".
struct NumberReading {
    bool accepted = false;
    double value = 0;               // for Single: the single value, widened exactly
    const char* message = nullptr;  // only when refused
};

struct TextReading {
    bool accepted = false;
    std::string text;
};

NumberReading read_number_entry(std::string_view line, Precision precision);
TextReading read_text_entry(std::string_view line);

}  // namespace orbworks

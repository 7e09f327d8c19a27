// The bits of a value reread as another type of the same size.
#pragma once

#include <cstring>

namespace orbworks {

// std::bit_cast's job, which some C++ libraries still lack (the WebAssembly
// build's among them).
template <typename To, typename From>
To same_bits(From from) {
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

}  // namespace orbworks

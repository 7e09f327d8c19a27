/*
 * Prints the refusal and returns; ending the program is left to the caller.
 */
#include "console/program_end.hpp"

#include <ostream>

namespace orbworks {

int refuse(std::ostream& err, std::string_view what) {
    err << "orbworks: " << what << " (orbworks --help shows the usage)\n";
    return kExitUsage;
}

}  // namespace orbworks

// Writing the screen to standard output, the same in every mode: all the
// bytes or an error, waiting in poll() while a non-blocking descriptor (left
// so by another program) is full, never giving up on EAGAIN.
#pragma once

#include <string_view>

#include "console/program_end.hpp"

namespace orbworks {

// 0 when every byte was written, else the errno of the failure.
int write_all(int fd, std::string_view bytes);

// How the program ends when its output fails with `error`: a closed pipe
// quietly with kExitClosedPipe, any other error with status 1 and
// "orbworks: cannot write to standard output: <reason>".
ProgramEnd output_failed(int error);

}  // namespace orbworks

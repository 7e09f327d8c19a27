// Descriptors 0, 1 and 2 belong to the caller. One closed at start would be
// taken by the program's first open file or pipe (the signal wake-up pipe
// read as keys, a printer file receiving the screen), so each closed one is
// opened on /dev/null first: a closed input reads as its end, a closed
// output takes everything and keeps nothing.
#pragma once

namespace orbworks {

void open_missing_standard_descriptors();

}  // namespace orbworks

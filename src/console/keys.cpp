/*
 * Folds a letter to upper case, then indexes the scan table.
 */
#include "console/keys.hpp"

namespace orbworks::keys {

// For example, 'c' becomes 'C', index 2, giving 46.
unsigned char alt_letter_scan(char letter) {
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'Z') return 0;
    return kLetterScans[letter - 'A'];
}

}  // namespace orbworks::keys

#include "console/keys.hpp"

namespace orbworks::keys {

unsigned char alt_letter_scan(char letter) {
    // PC keyboard scan codes of the letter keys, A to Z.
    static constexpr unsigned char kScan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                                49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'Z') return 0;
    return kScan[letter - 'A'];
}

}  // namespace orbworks::keys

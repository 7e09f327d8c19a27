// Text entries: any typed line is read or refused. An accepted text is a
// piece of the line as typed; outside double quotation marks a comma refuses
// the entry, and the text neither starts with blanks nor ends with one.
#include <cstdint>
#include <string>
#include <string_view>

#include "numbers/entry_reading.hpp"
#include "fuzz_check.hpp"

using namespace orbworks;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 300) return 0;
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const TextReading r = read_text_entry(line);

    const std::size_t first = line.find_first_not_of(" \t");
    const bool quoted = first != std::string_view::npos && line[first] == '"';
    if (!r.accepted) {
        FUZZ_CHECK(r.text.empty());
        if (!quoted) FUZZ_CHECK(line.find(',') != std::string_view::npos);
        return 0;
    }
    FUZZ_CHECK(r.text.size() <= line.size());
    FUZZ_CHECK(line.find(r.text) != std::string_view::npos);
    if (quoted) {
        FUZZ_CHECK(r.text.find('"') == std::string::npos);
        FUZZ_CHECK(line.substr(first + 1, r.text.size()) == r.text);
    } else {
        FUZZ_CHECK(r.text.find(',') == std::string::npos);
        if (!r.text.empty()) {
            FUZZ_CHECK(r.text.front() != ' ' && r.text.front() != '\t');
            FUZZ_CHECK(r.text.back() != ' ');
            FUZZ_CHECK(line.substr(first, r.text.size()) == r.text);
        } else {
            FUZZ_CHECK(line.find_first_not_of(' ', first == std::string_view::npos ? line.size() : first) ==
                       std::string_view::npos);
        }
    }
    return 0;
}

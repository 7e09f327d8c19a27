// What a tool is: one record that every front end reads. The menu shows its
// lines and runs its screen; the batch commands read its entries by their
// prompts' rules and write its result lines.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "console/console.hpp"
#include "numbers/precision.hpp"
#include "tool/result_sheet.hpp"

namespace orbworks {

// One entry, in the order the tool's prompts ask for them: its name in
// messages, the precision its prompt reads, and the prompt.
struct ToolEntry {
    std::string_view label;
    Precision precision;
    std::string_view prompt;
};

// The entries as a batch command read them, by their place in the tool's
// entries; a Single entry holds a single exactly.
class ToolEntries {
public:
    explicit ToolEntries(std::vector<double> values) : values_(std::move(values)) {}
    // The entry that the tool's prompt reads as a single.
    float single_entry(std::size_t i) const { return static_cast<float>(values_.at(i)); }
    // The entry that the tool's prompt reads as a double.
    double double_entry(std::size_t i) const { return values_.at(i); }

private:
    std::vector<double> values_;
};

struct Tool {
    char letter = 0;                           // its menu letter, upper case
    std::span<const std::string_view> menu{};  // its lines in the menu
    // The tool on the screen, from its first step to its return to the menu.
    void (*screen)(Console& con) = nullptr;

    // Its batch command; a tool without one has an empty name.
    std::string_view command{};            // "forecst"
    std::string_view synopsis{};           // its entries in the usage: "MA ORBIT"
    std::string_view summary{};            // what it shows: "day and time of an MA event"
    std::string_view example{};            // entries for its --help's example: "0 3000"
    std::span<const ToolEntry> entries{};  // also what its screen prompts ask for
    bool counted = false;                  // takes --count N: blocks or steps
    Channel channel = Screen;              // where its result lines go
    // The same steps as the screen run on the batch entries, `count` times
    // where it is counted, each result's lines on the sheet. An arithmetic
    // fault leaves through ArithmeticFault.
    void (*results)(const ToolEntries& entries, int count, ResultSheet& sheet) = nullptr;
};

// The tool of `tools` that this menu letter selects, in either case, or null.
inline const Tool* tool_with_letter(std::span<const Tool* const> tools, char letter) {
    for (const Tool* t : tools) {
        if (letter == t->letter || letter == t->letter - 'A' + 'a') return t;
    }
    return nullptr;
}

}  // namespace orbworks

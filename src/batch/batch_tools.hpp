// The batch commands' table: each tool's entries, in the order its prompts
// ask for them, and the result lines it shows for them.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "batch/result_sheet.hpp"
#include "numbers/precision.hpp"

namespace orbworks {

// One entry: its name in messages and the precision its prompt reads.
struct BatchEntry {
    std::string_view name;
    Precision precision;
};

// The entries as read, in order; a Single entry holds a single exactly.
class BatchEntries {
public:
    explicit BatchEntries(std::vector<double> values) : values_(std::move(values)) {}
    float single(std::size_t i) const;
    double dbl(std::size_t i) const { return values_.at(i); }

private:
    std::vector<double> values_;
};

struct BatchTool {
    std::string_view name;
    char menu_item;
    std::string_view synopsis;
    std::string_view summary;
    std::span<const BatchEntry> entries;
    bool counted;     // takes --count N: blocks (G, H) or steps (I)
    Channel channel;  // where the tool shows its results: the screen, or the printer (G, H)
    // Computes every result first, then writes the results on the sheet;
    // an arithmetic fault leaves through ArithmeticFault before any line.
    void (*show)(const BatchEntries& entries, int count, ResultSheet& sheet);
};

std::span<const BatchTool> batch_tools();
const BatchTool* find_batch_tool(std::string_view name);

}  // namespace orbworks

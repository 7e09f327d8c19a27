#include "program/tool_list.hpp"

#include <array>

namespace orbworks {

// Each tool's file defines its record; this list puts them in menu order.
// A new tool is one more file and one more name here.
extern constinit const Tool kSumtimes, kDiftimes, kUnfold, kFoldup, kPhunit, kForecst, kPasslist, kLogform, kStepback,
    kRevfind, kInformation;

namespace {
constexpr std::array kTools = {&kSumtimes, &kDiftimes, &kUnfold,   &kFoldup,  &kPhunit,     &kForecst,
                               &kPasslist, &kLogform,  &kStepback, &kRevfind, &kInformation};
}  // namespace

std::span<const Tool* const> tool_list() { return kTools; }

const Tool* tool_for_letter(char letter) { return tool_with_letter(kTools, letter); }

const Tool* tool_for_command(std::string_view command) {
    for (const Tool* t : kTools) {
        if (!t->command.empty() && t->command == command) return t;
    }
    return nullptr;
}

}  // namespace orbworks

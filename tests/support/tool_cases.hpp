// A tool's tests kept as data: tests/tools/<tool>/<case>/ holds what is
// typed and what must come out, and every front end's test reads the same
// files. The tool's folder is its menu name in lower case ("forecst" for
// "F. FORECST--..."), which is also its batch command where it has one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scripted_host.hpp"
#include "tool/tool.hpp"

namespace orbworks::testing {

// The folder of every tool's cases.
std::filesystem::path tool_cases_folder();

// The name of the tool's folder: its menu name in lower case.
std::string tool_folder_name(const Tool& tool);

struct ToolCase {
    std::string name;  // the case's folder
    std::filesystem::path folder;
    std::string keys;  // typed once the tool is on the screen
    // Another file of the case, if it is there.
    std::optional<std::string> file(std::string_view name) const;
};

// The cases of one tool, by name; empty when its folder is missing.
std::vector<ToolCase> tool_cases(const Tool& tool);

// One case's file, which must be there (the expected screens read by other
// tests): tests/tools/<tool>/<case>/<file>.
std::string tool_case_file(std::string_view tool, std::string_view case_name, std::string_view file = "screen");

// The case's keys as one burst of keys, as a terminal sends them: '\n' is
// Enter, a NUL byte and the next byte a key without a character (its scan
// code), Ctrl+G, Ctrl+^ and Ctrl+L the watched Break, Pause and printer echo.
std::vector<ScriptItem> case_keys(std::string_view bytes);

}  // namespace orbworks::testing

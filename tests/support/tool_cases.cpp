/*
 * Finds a tool's test cases on disk and turns their key files into script items. The folder name
 * comes from the tool's first menu line, each folder below it is one case, and its "keys" file is
 * read at once while other files are read on request. A required file that cannot be opened throws
 * std::runtime_error with its path.
 */
#include "tool_cases.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "host/key_decoder.hpp"

namespace orbworks::testing {

namespace fs = std::filesystem;

namespace {
std::string read_whole(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}
}  // namespace

fs::path tool_cases_folder() { return ORBWORKS_TOOL_CASES; }

std::string tool_folder_name(const Tool& tool) {
    // "F. FORECST--MA Event prediction." and "K. ORBWORKS-Text file ...".
    const std::string_view line = tool.menu.front();
    // The name starts after the letter, the dot and the blank and runs to the first hyphen: in "F.
    // FORECST--MA" that hyphen is at 10, so 7 characters are taken, giving "forecst".
    std::string name(line.substr(3, line.find('-') - 3));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

std::optional<std::string> ToolCase::file(std::string_view file_name) const {
    const fs::path path = folder / file_name;
    // Only a missing file gives nullopt; one that is there but cannot be opened throws.
    if (!fs::exists(path)) return std::nullopt;
    return read_whole(path);
}

std::vector<ToolCase> tool_cases(const Tool& tool) {
    std::vector<ToolCase> cases;
    const fs::path folder = tool_cases_folder() / tool_folder_name(tool);
    if (!fs::is_directory(folder)) return cases;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (!entry.is_directory()) continue;
        // A case folder without a "keys" file throws here, so an incomplete case is not silently
        // passed over.
        cases.push_back({entry.path().filename().string(), entry.path(), read_whole(entry.path() / "keys")});
    }
    // The directory iterator promises no order; sorting makes the cases run alike everywhere.
    std::sort(cases.begin(), cases.end(), [](const ToolCase& a, const ToolCase& b) { return a.name < b.name; });
    return cases;
}

std::string tool_case_file(std::string_view tool, std::string_view case_name, std::string_view file) {
    return read_whole(tool_cases_folder() / tool / case_name / file);
}

std::vector<ScriptItem> case_keys(std::string_view bytes) {
    std::vector<ScriptItem> items;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b == '\n') {
            items.emplace_back(Key::character(keys::kEnter));
        } else if (b == 0 && i + 1 < bytes.size()) {
            // Advancing i uses up the scan code, so a scan code equal to a newline or a watched
            // byte is not read again as a key. A NUL that ends the text has no partner and becomes
            // an ordinary character key.
            items.emplace_back(Key::extended(static_cast<unsigned char>(bytes[++i])));
        } else if (b == watched_keys::kBreak) {
            items.emplace_back(Watched::Break);
        } else if (b == watched_keys::kPause) {
            items.emplace_back(Watched::Pause);
        } else if (b == watched_keys::kPrintEcho) {
            items.emplace_back(Watched::PrintEcho);
        } else {
            items.emplace_back(Key::character(b));
        }
    }
    return items;
}

}  // namespace orbworks::testing

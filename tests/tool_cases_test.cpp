// Every tool's cases under tests/tools/, in process: the keys typed at the
// tool's screen give the expected screen and printer bytes, and the batch
// lines of a case give the expected output, as text and as JSON, whose
// objects hold the command's keys (tests/tools/<command>/json_keys) in
// order. Every tool has a folder and every folder a tool.
// ORBWORKS_WRITE_CASES=1 writes the expected files a case lacks, to review.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "batch/batch.hpp"
#include "program/tool_list.hpp"
#include "tool_cases.hpp"

namespace orbworks {
namespace {

namespace fs = std::filesystem;
using testing::ToolCase;

bool writing_cases() {
    const char* v = std::getenv("ORBWORKS_WRITE_CASES");
    return v && std::string_view(v) == "1";
}

// The expected file against what came out; a missing file is written when
// asked to, and otherwise stands for `absent`.
void expect_file(const ToolCase& c, std::string_view name, const std::string& actual, const char* absent = nullptr) {
    const std::optional<std::string> expected = c.file(name);
    if (!expected && writing_cases() && !(absent && actual == absent)) {
        std::ofstream(c.folder / name, std::ios::binary) << actual;
        return;
    }
    if (!expected && absent) {
        EXPECT_EQ(actual, absent) << c.folder / name << " is missing";
        return;
    }
    ASSERT_TRUE(expected) << c.folder / name << " is missing";
    EXPECT_EQ(actual, *expected) << c.folder / name;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct BatchOutput {
    int status;
    std::string out, err;
};

BatchOutput run_command(std::vector<std::string> args) {
    std::vector<std::string_view> views(args.begin(), args.end());
    std::ostringstream out, err;
    const int status = run_batch(views, out, err).value_or(-1);
    return {status, out.str(), err.str()};
}

std::vector<std::string> json_keys(const std::string& object_line) {
    std::vector<std::string> keys;
    const auto object = nlohmann::ordered_json::parse(object_line);
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

TEST(ToolCases, EveryToolHasItsFolderAndEveryFolderItsTool) {
    std::set<std::string> names;
    for (const Tool* t : tool_list()) {
        const std::string name = testing::tool_folder_name(*t);
        names.insert(name);
        SCOPED_TRACE(name);
        EXPECT_TRUE(fs::is_directory(testing::tool_cases_folder() / name)) << "tests/tools/" << name << " is missing";
        EXPECT_FALSE(testing::tool_cases(*t).empty());
        if (t->command.empty()) continue;
        EXPECT_EQ(name, t->command);
        EXPECT_TRUE(fs::exists(testing::tool_cases_folder() / name / "json_keys"));
    }
    for (const fs::directory_entry& e : fs::directory_iterator(testing::tool_cases_folder())) {
        if (!e.is_directory()) continue;
        EXPECT_TRUE(names.count(e.path().filename().string())) << e.path() << " is no tool's";
    }
}

TEST(ToolCases, TheScreenShowsAndPrintsWhatTheCaseExpects) {
    for (const Tool* t : tool_list()) {
        for (const ToolCase& c : testing::tool_cases(*t)) {
            SCOPED_TRACE(c.folder.string());
            const testing::Run run = testing::run_tool_with(t->screen, testing::case_keys(c.keys));
            EXPECT_EQ(run.end.status, kExitNormal) << run.transcript;
            expect_file(c, "screen", run.transcript);
            expect_file(c, "printer", run.printed, "");
        }
    }
}

TEST(ToolCases, TheBatchCommandWritesWhatTheCaseExpects) {
    for (const Tool* t : tool_list()) {
        if (t->command.empty()) continue;
        const std::vector<std::string> keys = lines_of(testing::tool_case_file(t->command, "", "json_keys"));
        int with_json = 0;
        for (const ToolCase& c : testing::tool_cases(*t)) {
            const std::optional<std::string> batch = c.file("batch");
            if (!batch) continue;
            SCOPED_TRACE(c.folder.string());
            std::vector<std::string> args{std::string(t->command)};
            for (const std::string& a : lines_of(*batch)) args.push_back(a);
            const BatchOutput text = run_command(args);
            EXPECT_EQ(text.status, 0) << text.err;
            EXPECT_EQ(text.err, "");
            expect_file(c, "batch.out", text.out);

            args.insert(args.begin() + 1, "--json");
            const BatchOutput json = run_command(args);
            EXPECT_EQ(json.status, 0) << json.err;
            expect_file(c, "batch.json", json.out);
            for (const std::string& object : lines_of(json.out)) EXPECT_EQ(json_keys(object), keys) << object;
            ++with_json;
        }
        EXPECT_GT(with_json, 0) << t->command << " has no case with its JSON";
    }
}

}  // namespace
}  // namespace orbworks

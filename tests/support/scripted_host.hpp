// Runs the console in process with scripted keys; the screen model, the
// transcript of its lines and the printer bytes are there to inspect.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "console/console.hpp"
#include "screen/transcript.hpp"
#include "screen_files.hpp"

namespace orbworks::testing {

using ScriptItem = std::variant<Key, Watched>;

// Typed text: each character a key; '\n' is Enter.
std::vector<ScriptItem> typed(std::string_view text);
inline ScriptItem ext(unsigned char scan) { return Key::extended(scan); }

class ScriptedHost : public ConsoleHost {
public:
    explicit ScriptedHost(std::vector<ScriptItem> script = {}) : script_(script.begin(), script.end()) {}

    void add(std::vector<ScriptItem> items) { script_.insert(script_.end(), items.begin(), items.end()); }

    void pump(KeyInbox& inbox, Pump mode) override;
    void present(const ScreenModel& screen, bool editing) override {
        if (!editing) transcript_.write_partial(screen);
        ++presents_;
    }
    void finish(const ScreenModel& screen) override { transcript_.write_last(screen); }
    void beep() override { ++beeps_; }
    Transcript* screen_transcript() override { return &transcript_; }
    bool interactive() const override { return interactive_; }
    std::unique_ptr<PrinterDevice> open_printer() override;

    // Test settings.
    bool interactive_ = false;
    int printer_fails_after_ = -1;  // bytes accepted before a failure; -1 never
    const char* printer_fault_ = kDeviceFault;
    bool printer_unavailable_ = false;
    // Each key arrives only after the program waits for it, so the screen
    // is shown before every key, as on a terminal typed at slowly.
    bool keys_one_by_one_ = false;

    // What the program did.
    std::string transcript() const { return std::string(transcript_.text()); }
    std::string printed;
    int beeps_ = 0;
    int presents_ = 0;
    int printer_opens_ = 0;
    int waits_ = 0;

private:
    std::deque<ScriptItem> script_;
    Transcript transcript_;
};

// The whole program on the script; how it ended.
struct Run {
    ProgramEnd end;
    std::string transcript;
    std::string printed;
    std::vector<std::string> screen;  // the 25 rows as the model holds them
    int beeps;
    int cursor_row = 0;
    int cursor_col = 0;
};
Run run_program_with(std::vector<ScriptItem> script, std::function<void(ScriptedHost&)> setup = {});

// One tool on the script, from its first step to its return (then the end).
using ToolBody = std::function<void(Console&)>;
Run run_tool_with(ToolBody tool, std::vector<ScriptItem> script, std::function<void(ScriptedHost&)> setup = {});

// The screen run of the tool with this menu letter.
ToolBody tool_screen(char letter);

// Concatenate scripts.
std::vector<ScriptItem> operator+(std::vector<ScriptItem> a, const std::vector<ScriptItem>& b);

// Joins lines with "\n" after each: the expected transcript of those lines.
std::string lines(std::initializer_list<std::string_view> rows);

// Printer lines: each followed by CR LF.
std::string printer_lines(std::initializer_list<std::string_view> rows);

}  // namespace orbworks::testing

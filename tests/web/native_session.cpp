// The native program on a script of page events, for comparison with the
// page: it reads the events (the numbers the page's script hands to the
// program, one a line: src/page/page_events.hpp) and writes, as JSON, the
// screen the program shows when it next waits for a key with none left, or
// when it ends: the 25 rows, the cursor as the page shows it, the state, the
// exit status and the printer's bytes.
//
// Keys reach the program as a slow typist's do, one each time it waits (as
// the page's tests type them); --typed-ahead gives all at the first look.
// --code-page lists the glyph of each code page 437 character instead.
#include <cstdio>
#include <cstring>
#include <deque>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "console/console.hpp"
#include "program/program.hpp"
#include "page/page_events.hpp"
#include "page/page_text.hpp"
#include "printer/memory_printer.hpp"
#include "screen/code_page.hpp"

namespace orbworks {
namespace {

struct ScriptDone {};

class SessionHost : public ConsoleHost {
public:
    SessionHost(std::deque<PageEvent> events, bool typed_ahead)
        : events_(std::move(events)), typed_ahead_(typed_ahead) {}

    void pump(KeyInbox& inbox, Pump mode) override {
        if (mode == Pump::Wait && events_.empty()) throw ScriptDone{};  // the screen stays as presented
        if (!typed_ahead_ && mode != Pump::Wait) return;
        while (!events_.empty()) {
            deliver_page_event(events_.front(), inbox);
            events_.pop_front();
            if (!typed_ahead_) break;
        }
    }
    void present(const ScreenModel& screen, bool) override { shown_ = screen; }
    void finish(const ScreenModel& screen) override { shown_ = screen; }
    void beep() override {}
    bool interactive() const override { return true; }
    std::unique_ptr<PrinterDevice> open_printer() override { return std::make_unique<MemoryPrinter>(printed_); }

    const ScreenModel& shown() const { return shown_; }
    const std::string& printed() const { return printed_; }

private:
    std::deque<PageEvent> events_;
    bool typed_ahead_;
    ScreenModel shown_;
    std::string printed_;
};

nlohmann::json as_json(const SessionHost& host, const char* state, int status) {
    const ScreenModel& s = host.shown();
    nlohmann::json out;
    out["text"] = screen_text(s);
    out["row"] = s.cursor_row() + 1;
    out["col"] = (s.cursor_col() < ScreenModel::kColumns ? s.cursor_col() : ScreenModel::kColumns - 1) + 1;
    out["state"] = state;
    out["exit"] = status < 0 ? nlohmann::json() : nlohmann::json(status);
    std::string hex;
    for (unsigned char c : host.printed()) {
        static constexpr char kDigits[] = "0123456789abcdef";
        hex += kDigits[c >> 4];
        hex += kDigits[c & 15];
    }
    out["printed_hex"] = hex;
    return out;
}

int code_page() {
    for (int byte = 0; byte < 256; ++byte)
        std::printf("%d %u\n", byte, static_cast<unsigned>(cp437_to_unicode(static_cast<unsigned char>(byte))));
    return 0;
}

}  // namespace
}  // namespace orbworks

int main(int argc, char** argv) {
    using namespace orbworks;
    bool typed_ahead = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--code-page") == 0) return code_page();
        if (std::strcmp(argv[i], "--typed-ahead") == 0) typed_ahead = true;
    }
    std::deque<PageEvent> events;
    for (long code; std::cin >> code;) events.push_back(decode_page_event(static_cast<int>(code)));
    SessionHost host(std::move(events), typed_ahead);
    nlohmann::json out;
    try {
        Console console(host);
        const ProgramEnd end = run_program(console);
        out = as_json(host, "ended", end.status);
    } catch (const ScriptDone&) {
        out = as_json(host, "running", -1);
    }
    std::cout << out.dump() << "\n";
    return 0;
}

/*
 * Plays a queue of scripted keys into a Console and collects what came of it in a Run. The helpers
 * build the host, let setup change its settings, then run a body; the console fetches keys through
 * pump, and the settings decide how many it gets at once. Printed bytes collect in the host, so
 * they outlive the printer device that wrote them.
 */
#include "scripted_host.hpp"

#include "program/program.hpp"
#include "program/tool_list.hpp"

namespace orbworks::testing {

std::vector<ScriptItem> typed(std::string_view text) {
    std::vector<ScriptItem> items;
    for (char c : text) {
        // The cast keeps bytes above 127 from turning negative where char is signed.
        items.emplace_back(Key::character(c == '\n' ? keys::kEnter : static_cast<unsigned char>(c)));
    }
    return items;
}

void ScriptedHost::pump(KeyInbox& inbox, Pump mode) {
    if (mode == Pump::Watch && keys_per_read_ == 0) {
        // Watched combinations typed ahead act at the next step boundary.
        while (!script_.empty() && std::holds_alternative<Watched>(script_.front())) {
            inbox.watched(std::get<Watched>(script_.front()));
            script_.pop_front();
        }
        return;
    }
    if (mode == Pump::Wait) ++waits_;
    if (script_.empty()) {
        // The end of input is reported only to a pump that asks for keys. A Watch pump that finds
        // the script empty leaves the inbox alone.
        if (mode != Pump::Watch) inbox.end_of_input();
        return;
    }
    // In this mode a key is released only to a Wait. The test stands after the one for an empty
    // script, so the end of input is still reported to other pumps.
    if (keys_one_by_one_ && mode != Pump::Wait) return;
    // One key at a time comes first, then the set number per read; 0 there means the whole
    // remaining script.
    std::size_t items = keys_one_by_one_ ? 1 : keys_per_read_ ? keys_per_read_ : script_.size();
    // The keys between watched combinations go to the inbox together, as a
    // host hands over what one read gave.
    std::vector<Key> run;
    auto hand_over = [&] {
        if (!run.empty()) inbox.keys(run.data(), run.size());
        run.clear();
    };
    for (; items > 0 && !script_.empty(); --items) {
        if (auto* k = std::get_if<Key>(&script_.front())) {
            run.push_back(*k);
        } else {
            // The collected keys must go first to keep the typed order: A, B, Break, C arrives as
            // the keys A and B, then Break, then the key C.
            hand_over();
            inbox.watched(std::get<Watched>(script_.front()));
        }
        script_.pop_front();
    }
    hand_over();
}

namespace {
class MemoryPrinter : public PrinterDevice {
public:
    explicit MemoryPrinter(ScriptedHost& host) : host_(host) {}
    void write(unsigned char c) override {
        // With a limit of 3 the first three bytes are kept and the fourth throws; with 0 the first
        // one does. The count is of all bytes in the host, so opening the printer again does not
        // restart it.
        if (host_.printer_fails_after_ >= 0 && static_cast<int>(host_.printed.size()) >= host_.printer_fails_after_) {
            throw PrinterFault{host_.printer_fault_};
        }
        host_.printed += static_cast<char>(c);
    }

private:
    ScriptedHost& host_;
};
}  // namespace

std::unique_ptr<PrinterDevice> ScriptedHost::open_printer() {
    // Counted before the fault, so failed attempts to open are included.
    ++printer_opens_;
    if (printer_unavailable_) throw PrinterFault{kDeviceUnavailable};
    return std::make_unique<MemoryPrinter>(*this);
}

namespace {
Run run_with(std::vector<ScriptItem> script, const std::function<void(ScriptedHost&)>& setup,
             const std::function<ProgramEnd(Console&)>& body) {
    // The host is declared before the console that refers to it and so is destroyed after it.
    // Setup runs before the console exists, and the results are read while both are alive.
    ScriptedHost host(std::move(script));
    if (setup) setup(host);
    Console con(host);
    ProgramEnd end = body(con);
    std::vector<std::string> rows;
    for (int r = 0; r < ScreenModel::kRows; ++r) rows.push_back(con.screen().row_text(r));
    return {
        end, host.transcript(), host.printed, rows, host.beeps_, con.screen().cursor_row(), con.screen().cursor_col()};
}
}  // namespace

Run run_program_with(std::vector<ScriptItem> script, std::function<void(ScriptedHost&)> setup) {
    return run_with(std::move(script), setup, [](Console& con) { return run_program(con); });
}

Run run_tool_with(ToolBody tool, std::vector<ScriptItem> script, std::function<void(ScriptedHost&)> setup) {
    return run_with(std::move(script), setup, [tool](Console& con) { return run_to_end(con, [&] { tool(con); }); });
}

ToolBody tool_screen(char letter) { return tool_for_letter(letter)->screen; }

std::vector<ScriptItem> operator+(std::vector<ScriptItem> a, const std::vector<ScriptItem>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string lines(std::initializer_list<std::string_view> rows) {
    std::string s;
    for (auto r : rows) {
        s += r;
        s += '\n';
    }
    return s;
}

std::string printer_lines(std::initializer_list<std::string_view> rows) {
    std::string s;
    for (auto r : rows) {
        s += r;
        s += "\r\n";
    }
    return s;
}

}  // namespace orbworks::testing

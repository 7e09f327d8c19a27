#include "console/console.hpp"

#include <algorithm>
#include <string>

#include "console/line_editor.hpp"
#include "numbers/entry_reading.hpp"
#include "numbers/number_text.hpp"

namespace orbworks {
namespace {

constexpr int kZoneWidth = 14;
constexpr int kWidth = 80;
constexpr std::string_view kModuleName = "ORBWORKS";  // eight characters

std::string hex4(unsigned v) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string s(4, '0');
    for (int i = 3; i >= 0; --i, v >>= 4) s[static_cast<std::size_t>(i)] = kHex[v & 15];
    return s;
}

}  // namespace

Console::Console(ConsoleHost& host)
    : host_(host), printer_([this] {
          std::unique_ptr<PrinterDevice> device = host_.open_printer();
          device->watch_while_waiting(this);
          return device;
      }) {
    screen_.set_transcript(host.screen_transcript());
}

// A printer still open (the program left by an exception) closes without
// the watch: the console it would ask is going.
Console::~Console() { printer_.stop_watching(); }

// ---- keyboard ----------------------------------------------------------

void Console::key(Key k) { keys(&k, 1); }

void Console::keys(const Key* typed, std::size_t n) {
    // A terminal's keyboard buffer holds kKeyBufferSize keys; more, pasted
    // faster than the program takes them, are refused with a beep each, as
    // the PC's full buffer beeped. A stream is read only as keys are needed.
    std::size_t taken = n;
    if (host_.interactive()) {
        const std::size_t room = kKeyBufferSize - std::min(keys_.size(), kKeyBufferSize);
        taken = std::min(n, room);
        for (std::size_t i = taken; i < n; ++i) host_.beep();
    }
    keys_.append(typed, taken);
}

void Console::watched(Watched w) {
    watch_work_ = true;
    switch (w) {
        case Watched::Break: ++pending_breaks_; break;
        case Watched::Pause:
            // Each Pause takes the first key typed after it; a Pause typed
            // while one is still waiting for its key adds nothing, as the
            // PC's Pause (Ctrl+NumLock) does not end a pause.
            if (pause_marks_.empty() || pause_ending_key(pause_marks_.back()) < keys_.size()) {
                pause_marks_.push_back(keys_.size());
            }
            break;
        case Watched::PrintEcho: ++pending_echo_toggles_; break;
    }
}

void Console::end_of_input() { input_ended_ = true; }

// Ins does not end a pause: like the lock keys it keeps its own effect, and
// stays in the keyboard buffer for after the pause (it switches insert mode
// in an entry). The first other key from `mark` on ends it.
std::size_t Console::pause_ending_key(std::size_t mark) const {
    std::size_t at = mark;
    while (at < keys_.size() && keys_[at] == Key::extended(keys::kIns)) ++at;
    return at;
}

bool Console::break_came() {
    // Keys that come meanwhile are queued as at any step; a Pause or an
    // echo switch waits for the next step.
    host_.look_for_break(*this);
    if (pending_breaks_ == 0) return false;
    echo_ = false;  // the printer does not take characters: the report is not echoed to it
    return true;
}

void Console::act_on_watched() {
    if (pending_breaks_) break_stop();
    if (pending_echo_toggles_ % 2) echo_ = !echo_;
    pending_echo_toggles_ = 0;
    while (!pause_marks_.empty()) {
        // Halted until another key is pressed; that key is discarded.
        // Pauses typed ahead act in turn.
        const std::size_t at = pause_ending_key(pause_marks_.front());
        if (at < keys_.size()) {
            keys_.erase(at);
            pause_marks_.pop_front();
            for (std::size_t& later : pause_marks_) --later;  // all stand after that key
            continue;
        }
        if (input_ended_) {
            pause_marks_.clear();
            break;
        }
        // Wait in the kernel for a key typed after the Pause, whatever keys
        // typed before it are still queued. An entry under way is still
        // being typed: a transcript writes it only when it ends.
        show_screen(entry_ != nullptr);
        host_.pump(*this, ConsoleHost::Pump::Wait);
        if (pending_breaks_) break_stop();
    }
    // Echo toggles that came during a pause wait are left for the next step.
    watch_work_ = pending_breaks_ || pending_echo_toggles_ || !pause_marks_.empty();
}

void Console::wait_for_input(bool editing) {
    host_.pump(*this, ConsoleHost::Pump::Poll);
    if (!keys_.empty() || input_ended_) return;
    show_screen(editing);
    host_.pump(*this, ConsoleHost::Pump::Wait);
}

void Console::show_screen(bool editing) {
    if (entry_) entry_->draw();
    host_.present(screen_, editing);
}

void Console::settle_entry() {
    if (entry_) entry_->draw();
    entry_ = nullptr;
}

bool Console::next_key(Key& k) {
    for (;;) {
        step();
        if (!keys_.empty()) {
            k = keys_.take_front();
            return true;
        }
        if (input_ended_) return false;
        wait_for_input(true);
    }
}

std::string Console::read_key_now() {
    step();
    if (keys_.empty()) {
        host_.pump(*this, ConsoleHost::Pump::Poll);
        step();  // a Pause that came with the keys takes its key first
    }
    if (keys_.empty() && last_read_empty_) {
        // A key loop asks again with nothing done in between: rather than
        // spin, wait in the kernel until something arrives.
        if (input_ended_) end_program();
        wait_for_input(false);
        step();
    }
    if (keys_.empty()) {
        last_read_empty_ = true;
        return {};
    }
    last_read_empty_ = false;
    return keys_.take_front().text();
}

void Console::wait_any_key() {
    while (read_key_now().empty()) {
    }
}

// ---- output statements -------------------------------------------------

void Console::screen_char(unsigned char c) {
    screen_.put_char(c);
    if (echo_) printer_.put(c);
}

void Console::screen_chars(std::string_view text) {
    if (echo_) {
        // Each character goes to the printer as it comes (a fault stops
        // there, with the screen showing the text up to that character).
        for (char c : text) screen_char(static_cast<unsigned char>(c));
    } else {
        screen_.put_chars(text);
    }
}

void Console::screen_end_line() {
    screen_.end_line();
    if (echo_) printer_.end_line();
}

// Where an output statement writes: the screen (each character echoed to
// the printer while echo is on) or the printer.
struct Console::ScreenOut {
    Console& con;
    int position() const { return con.screen_.cursor_col(); }
    void put(std::string_view text) const { con.screen_.put_chars(text); }
    void end_line() const { con.screen_.end_line(); }
};

struct Console::EchoedScreenOut {
    Console& con;
    int position() const { return con.screen_.cursor_col(); }
    void put(std::string_view text) const { con.screen_chars(text); }
    void end_line() const { con.screen_end_line(); }
};

struct Console::PrinterOut {
    Console& con;
    int position() const { return con.printer_.position(); }
    void put(std::string_view text) const { con.printer_.put_text(text); }
    void end_line() const { con.printer_.end_line(); }
};

void Console::write_item(Channel channel, std::string_view chars, Separator separator) {
    step();
    last_read_empty_ = false;
    if (channel == Channel::Printer) {
        write_item_to(PrinterOut{*this}, chars, separator);
    } else if (echo_) {
        write_item_to(EchoedScreenOut{*this}, chars, separator);
    } else {
        write_item_to(ScreenOut{*this}, chars, separator);
    }
}

template <class Out>
void Console::write_item_to(const Out& out, std::string_view chars, Separator separator) {
    static constexpr std::string_view kBlanks = "              ";  // a whole zone

    const int length = static_cast<int>(chars.size());
    if (out.position() > 0 && length > kWidth - out.position()) out.end_line();
    out.put(chars);

    switch (separator) {
        case Separator::Glued: break;
        case Separator::NextZone: {
            const int p = out.position();
            const int blanks = kZoneWidth - p % kZoneWidth;
            if (blanks + kZoneWidth <= kWidth - p) {
                out.put(kBlanks.substr(0, static_cast<std::size_t>(blanks)));
            } else {
                out.end_line();
            }
            break;
        }
        case Separator::EndOfLine: out.end_line(); break;
    }
}

void Console::put_text(Channel channel, std::string_view text, Separator separator) {
    write_item(channel, text, separator);
}

void Console::put_number(Channel channel, double value, Precision precision, Separator separator) {
    if (number_observer_) number_observer_->number_written(value, precision);
    char item[kNumberTextRoom + 1];
    std::size_t length = format_number_into(value, precision, item);
    item[length++] = ' ';
    write_item(channel, std::string_view(item, length), separator);
}

void Console::clear_screen() {
    step();
    last_read_empty_ = false;
    screen_.clear_text_area();
}

// ---- prompted entries --------------------------------------------------

void Console::show_prompt(std::string_view literal, Question question) {
    step();
    last_read_empty_ = false;
    screen_chars(literal);
    if (question == Question::Mark) screen_chars("? ");
    show_screen(false);
}

void Console::refuse_entry(const char* message) {
    screen_end_line();
    if (message) put_text(Channel::Screen, message, Separator::EndOfLine);
    put_text(Channel::Screen, "Redo from start", Separator::EndOfLine);
}

double Console::prompt_number(std::string_view literal, Question question, Precision precision) {
    for (;;) {
        show_prompt(literal, question);
        LineEditor editor(screen_);
        NumberReading reading = read_number_entry(edit_entry(editor), precision);
        if (reading.accepted) return reading.value;
        refuse_entry(reading.message);
    }
}

float Console::prompt_single(std::string_view literal, Question question) {
    return static_cast<float>(prompt_number(literal, question, Precision::Single));
}

double Console::prompt_double(std::string_view literal, Question question) {
    return prompt_number(literal, question, Precision::Double);
}

std::string Console::prompt_text(std::string_view literal, Question question) {
    for (;;) {
        show_prompt(literal, question);
        LineEditor editor(screen_);
        TextReading reading = read_text_entry(edit_entry(editor));
        if (reading.accepted) return reading.text;
        refuse_entry(nullptr);
    }
}

// ---- stops -------------------------------------------------------------

void Console::leave(int status, std::string message) {
    settle_entry();
    printer_.close();
    host_.finish(screen_);
    throw ProgramEnd{status, std::move(message)};
}

void Console::end_program() { leave(kExitNormal); }

void Console::input_lost() { leave(kExitFault, "orbworks: the input ended while an entry was expected"); }

void Console::report_char(unsigned char c) {
    screen_.console_put_char(c);
    if (!echo_) return;
    try {
        printer_.put(c);
    } catch (const PrinterFault&) {
        echo_ = false;  // the report itself must get out
    } catch (const PrinterWaitBroken&) {
        echo_ = false;  // the user does not want to wait for the printer
    }
}

void Console::report_new_line() {
    screen_.console_new_line();
    if (!echo_) return;
    try {
        printer_.end_line();
    } catch (const PrinterFault&) {
        echo_ = false;
    } catch (const PrinterWaitBroken&) {
        echo_ = false;
    }
}

void Console::report_text(std::string_view text) {
    for (char c : text) report_char(static_cast<unsigned char>(c));
}

void Console::fatal_stop(std::string_view message, int line_number) {
    report_new_line();
    std::string line(message);
    line += " in line " + std::to_string(line_number) + " of module ";
    line += kModuleName;
    line += " at address " + hex4(0) + ":" + hex4(static_cast<unsigned>(line_number));
    report_text(line);
    report_new_line();
    finish_report(kExitFault);
}

void Console::break_stop() {
    settle_entry();
    keys_.clear();
    pause_marks_.clear();
    pending_breaks_ = 0;
    report_text("*Break*");
    finish_report(kExitBreak);
}

void Console::finish_report(int status) {
    if (host_.interactive()) {
        report_new_line();
        report_text("Hit any key to return to system");
        show_screen(false);
        host_.pause_before_exit();
        host_.pump(*this, ConsoleHost::Pump::Poll);
        keys_.clear();
        pause_marks_.clear();
        while (keys_.empty() && !input_ended_) wait_for_input(false);
        report_new_line();
    }
    leave(status);
}

void Console::toggle_label_line() {
    // The function-key labels are all empty: only the key numbers show.
    labels_shown_ = !labels_shown_;
    const int row = ScreenModel::kRows - 1;
    for (int col = 0; col < ScreenModel::kColumns; ++col) screen_.set_cell(row, col, ' ');
    if (labels_shown_) {
        for (int k = 1; k <= 10; ++k) {
            std::string number = std::to_string(k);
            for (std::size_t i = 0; i < number.size(); ++i) {
                screen_.set_cell(row, (k - 1) * 8 + static_cast<int>(i), static_cast<unsigned char>(number[i]));
            }
        }
    }
}

std::string_view Console::edit_entry(LineEditor& editor) {
    // Nobody sees the entry between keys unless the screen is shown (a
    // terminal shows it at every wait for a key), so it is drawn then, and
    // at Enter; keys typed ahead into a stream are not drawn one by one.
    entry_ = &editor;
    struct Forget {
        LineEditor*& entry;
        ~Forget() { entry = nullptr; }
    } forget{entry_};
    for (;;) {
        if (editor.must_draw()) editor.draw();
        Key k;
        if (!next_key(k)) {
            if (editor.text().empty()) {
                settle_entry();
                throw InputEnded{};
            }
            break;  // the last line of the input, without its line end
        }
        const LineEditor::Next next = editor.key(k);
        if (next == LineEditor::Next::Edit) [[likely]]
            continue;
        if (next == LineEditor::Next::Done) break;
        if (next == LineEditor::Next::Beep) host_.beep();
        if (next == LineEditor::Next::Break) break_stop();
        if (next == LineEditor::Next::Labels) {
            editor.draw();
            toggle_label_line();
        }
    }
    entry_ = nullptr;
    editor.finish();
    if (echo_) printer_.put_text(editor.text());
    screen_end_line();
    return editor.text();
}

}  // namespace orbworks

// The console: output statements on the screen and the printer, prompted
// entries, key reads, the keyboard watch and the ways the program stops.
// Every character a tool shows or prints and every key it reads goes
// through this interface; what a tool computes comes from the layers below
// (arithmetic/, numbers/, timecalc/), never from the console.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "console/console_host.hpp"
#include "console/key_queue.hpp"
#include "console/keys.hpp"
#include "console/program_end.hpp"
#include "numbers/precision.hpp"
#include "printer/printer.hpp"
#include "screen/screen_model.hpp"

namespace orbworks {

enum class Channel { Screen, Printer };
// What follows an item of an output statement:
//   Glued      nothing: the next item is written right after it;
//   NextZone   blanks up to the start of the next 14-column print zone, or
//              the end of the line when no whole zone is left on it;
//   EndOfLine  the end of the line (the cursor goes to the next one).
enum class Separator { Glued, NextZone, EndOfLine };

inline constexpr Channel Screen = Channel::Screen;
inline constexpr Channel Printer = Channel::Printer;
inline constexpr Separator Glued = Separator::Glued;
inline constexpr Separator NextZone = Separator::NextZone;
inline constexpr Separator EndOfLine = Separator::EndOfLine;

enum class Question { None, Mark };
inline constexpr Question NoQuestion = Question::None;
inline constexpr Question QuestionMark = Question::Mark;

// Thrown by a prompt when the input ends before the entry does.
struct InputEnded {};

// Told of every number item that an output statement writes, with its
// precision: the batch commands collect the values their lines show.
class NumberObserver {
public:
    virtual ~NumberObserver() = default;
    virtual void number_written(double value, Precision precision) = 0;
};

class LineEditor;

class Console : private KeyInbox, private PrinterWaitWatch {
public:
    // Keys typed ahead that a terminal's keyboard buffer holds.
    static constexpr std::size_t kKeyBufferSize = 4096;

    explicit Console(ConsoleHost& host);
    ~Console() override;

    // Output statements.
    void put_text(Channel channel, std::string_view text, Separator separator);
    void put_number(Channel channel, double value, Precision precision, Separator separator);
    void clear_screen();
    void set_number_observer(NumberObserver* observer) { number_observer_ = observer; }

    // Prompted entries (the screen only). A Single entry is returned as a float.
    float prompt_single(std::string_view literal, Question question = NoQuestion);
    double prompt_double(std::string_view literal, Question question = NoQuestion);
    std::string prompt_text(std::string_view literal, Question question = NoQuestion);

    // Key reads: the key text (0, 1 or 2 characters), and the wait for any key.
    std::string read_key_now();
    void wait_any_key();

    // The section of the program that a fatal report names.
    void set_section(int line_number) { section_ = line_number; }
    int section() const { return section_; }

    [[noreturn]] void end_program();
    // The input ended while an entry was still expected.
    [[noreturn]] void input_lost();
    [[noreturn]] void fatal_stop(std::string_view message, int line_number);
    // A Break: "*Break*", and the end as after a fault report.
    [[noreturn]] void break_stop();

    const ScreenModel& screen() const { return screen_; }
    bool print_echo() const { return echo_; }
    bool label_line_shown() const { return labels_shown_; }

private:
    // KeyInbox
    void key(Key k) override;
    void keys(const Key* typed, std::size_t n) override;
    void watched(Watched w) override;
    void end_of_input() override;

    // PrinterWaitWatch: a printer waiting for its device watches the
    // host's Break sources.
    std::size_t wake_descriptors(int (&fds)[kMostDescriptors]) override { return host_.break_sources(fds); }
    bool break_came() override;

    // A step boundary, where the program acts on the watched keys: before
    // every output item, prompt, clear screen and key read. The host is
    // pumped for watched keys when it says one may be due, and a break,
    // pause or echo toggle already taken in is acted on. Almost every step
    // finds nothing to do, so this part stays inline and small.
    [[gnu::always_inline]] void step() {
        if (host_.watch_due()) host_.pump(*this, ConsoleHost::Pump::Watch);
        if (watch_work_) [[unlikely]]
            act_on_watched();
    }
    [[gnu::noinline]] void act_on_watched();
    // Where the key that ends the pause marked at `mark` stands in the
    // queue (its size while that key has not come).
    std::size_t pause_ending_key(std::size_t mark) const;
    // The next key, waiting for one; acts on watched requests meanwhile.
    // Returns false at the end of input.
    bool next_key(Key& k);
    // Show the screen and wait in the kernel for input.
    void wait_for_input(bool editing);
    // The host shows the screen as it is, an entry being typed drawn first.
    void show_screen(bool editing);
    // The entry being typed is drawn into the screen model as it stands and
    // is no longer the console's to draw: a break message, a report or the
    // program's end follows it.
    void settle_entry();
    double prompt_number(std::string_view literal, Question question, Precision precision);
    void show_prompt(std::string_view literal, Question question);
    void refuse_entry(const char* message);
    // The end of every report: on a console the key wait with its prompt, then the exit.
    [[noreturn]] void finish_report(int status);
    [[noreturn]] void leave(int status, std::string message = {});

    void screen_char(unsigned char c);
    // A text on the screen, in runs up to the line end; one character at a
    // time while printer echo is on.
    void screen_chars(std::string_view text);
    void screen_end_line();
    void report_char(unsigned char c);
    void report_new_line();
    void report_text(std::string_view text);
    void write_item(Channel channel, std::string_view chars, Separator separator);
    struct ScreenOut;
    struct EchoedScreenOut;
    struct PrinterOut;
    template <class Out>
    void write_item_to(const Out& out, std::string_view chars, Separator separator);
    // The entry typed into the editor, which starts at the cursor; the text
    // is the editor's.
    std::string_view edit_entry(LineEditor& editor);
    void toggle_label_line();

    ConsoleHost& host_;
    ScreenModel screen_;
    PrinterChannel printer_;
    KeyQueue keys_;
    int pending_breaks_ = 0;
    // For each Pause not yet ended: the place in keys_ where it was typed;
    // the first key from there on other than Ins ends it.
    std::deque<std::size_t> pause_marks_;
    int pending_echo_toggles_ = 0;
    bool watch_work_ = false;  // any of the three above
    bool input_ended_ = false;
    // The last key read found no key and nothing has been written since:
    // a key loop that asks again waits in the kernel instead of spinning.
    bool last_read_empty_ = false;
    bool echo_ = false;
    bool labels_shown_ = false;
    int section_ = 0;
    NumberObserver* number_observer_ = nullptr;
    // The entry being typed, drawn only when the screen is shown (see edit_entry).
    LineEditor* entry_ = nullptr;
};

// An output statement of one text that ends its line; without a text, an
// empty line.
inline void put_line(Console& con, Channel channel, std::string_view text = {}) {
    con.put_text(channel, text, EndOfLine);
}

}  // namespace orbworks

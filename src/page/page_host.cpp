#include "page/page_host.hpp"

#include <array>

#include "page/page_events.hpp"
#include "page/page_text.hpp"
#include "printer/memory_printer.hpp"

// The page's side, in web/page_library.js.
extern "C" {
// The page sets *flag to 1 whenever it takes an event.
void page_watch_events(volatile std::sig_atomic_t* flag);
// Up to `capacity` events, oldest first, into `codes`; how many there were.
int page_take_events(int* codes, int capacity);
// Suspends until the page has an event (an Asyncify import).
void page_wait_event();
void page_show_screen(const char* rows_utf8, int cursor_row, int cursor_col);
void page_read_aloud(const char* text_utf8);
void page_print(const unsigned char* bytes, int length, const char* text_utf8);
void page_beep();
void page_sleep(int ms);
void page_show_end(int status, const char* message);
void page_wait_restart();
}

namespace orbworks {
namespace {
constexpr int kReportPauseMs = 300;  // the short pause of a fatal report
constexpr int kEventsAtOnce = 512;
constexpr std::size_t kTranscriptFlushSize = 1 << 14;  // what a long run of typed-ahead keys holds back
}  // namespace

PageHost::PageHost() {
    page_watch_events(&events_waiting_);
    watch_only(&events_waiting_);
    transcript_.flush_to(this, kTranscriptFlushSize);
}

bool PageHost::deliver(KeyInbox& inbox) {
    events_waiting_ = 0;
    bool any = false;
    std::array<int, kEventsAtOnce> codes;
    std::array<Key, kEventsAtOnce> keys;
    for (int n; (n = page_take_events(codes.data(), kEventsAtOnce)) > 0;) {
        // Keys go to the inbox a run at a time, a watched combination in
        // its place among them.
        std::size_t run = 0;
        for (int i = 0; i < n; ++i) {
            const PageEvent event = decode_page_event(codes[static_cast<std::size_t>(i)]);
            if (const Key* k = std::get_if<Key>(&event)) {
                keys[run++] = *k;
                any = true;
            } else if (std::holds_alternative<Watched>(event)) {
                if (run) inbox.keys(keys.data(), run);
                run = 0;
                any = deliver_page_event(event, inbox) || any;
            }
        }
        if (run) inbox.keys(keys.data(), run);
    }
    return any;
}

void PageHost::pump(KeyInbox& inbox, Pump mode) {
    // The watched combinations are events among the keys, so every mode
    // takes all the page holds.
    if (deliver(inbox) || mode != Pump::Wait) return;
    show_on_page();
    do {
        page_wait_event();
    } while (!deliver(inbox));
}

void PageHost::present(const ScreenModel& screen, bool editing) {
    // A prompt is read once, as the entry starts; what is typed after it
    // comes with the line's end.
    if (!editing || !transcript_.wrote_start_of(screen.cursor_row())) transcript_.write_partial(screen);
    shown_ = screen;
    screen_due_ = true;
}

void PageHost::finish(const ScreenModel& screen) {
    transcript_.write_last(screen);
    shown_ = screen;
    screen_due_ = true;
}

void PageHost::show_on_page() {
    flush_printout();
    flush_transcript();
    if (!screen_due_) return;
    screen_due_ = false;
    const std::string rows = screen_text(shown_);
    const int col = shown_.cursor_col() < ScreenModel::kColumns ? shown_.cursor_col() : ScreenModel::kColumns - 1;
    page_show_screen(rows.c_str(), shown_.cursor_row() + 1, col + 1);
}

void PageHost::beep() { page_beep(); }

void PageHost::pause_before_exit() {
    show_on_page();
    page_sleep(kReportPauseMs);
}

std::unique_ptr<PrinterDevice> PageHost::open_printer() { return std::make_unique<MemoryPrinter>(printed_); }

void PageHost::flush_printout() {
    if (printed_.empty()) return;
    const std::string text = printout_text(printed_);
    page_print(reinterpret_cast<const unsigned char*>(printed_.data()), static_cast<int>(printed_.size()),
               text.c_str());
    printed_.clear();
}

void PageHost::flush_transcript() {
    const std::string_view text = transcript_.text();
    if (text.empty()) return;
    write_out(text);
    transcript_.take(text.size());
}

void PageHost::write_out(std::string_view text) { page_read_aloud(transcript_text(text).c_str()); }

void PageHost::show_end(int status, const std::string& message) {
    show_on_page();
    page_show_end(status, message.c_str());
}

void PageHost::wait_for_restart() { page_wait_restart(); }

}  // namespace orbworks

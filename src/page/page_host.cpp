#include "page/page_host.hpp"

#include "page/page_events.hpp"
#include "page/page_text.hpp"
#include "printer/memory_printer.hpp"

// The page's side, in web/page_library.js.
extern "C" {
int page_take_event();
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
constexpr std::size_t kTranscriptFlushSize = 1 << 14;  // what a long run of typed-ahead keys holds back
}  // namespace

PageHost::PageHost() { transcript_.flush_to(this, kTranscriptFlushSize); }

bool PageHost::deliver(KeyInbox& inbox) {
    bool any = false;
    for (int code; (code = page_take_event()) >= 0;) any = deliver_page_event(decode_page_event(code), inbox) || any;
    return any;
}

void PageHost::pump(KeyInbox& inbox, Pump mode) {
    // The watched combinations are events among the keys, so every mode
    // takes all the page holds.
    if (deliver(inbox) || mode != Pump::Wait) return;
    flush_printout();
    do {
        page_wait_event();
    } while (!deliver(inbox));
}

void PageHost::present(const ScreenModel& screen, bool editing) {
    // A prompt is read once, as the entry starts; what is typed after it
    // comes with the line's end.
    if (!editing || !transcript_.wrote_start_of(screen.cursor_row())) transcript_.write_partial(screen);
    show(screen);
}

void PageHost::finish(const ScreenModel& screen) {
    transcript_.write_last(screen);
    show(screen);
}

void PageHost::show(const ScreenModel& screen) {
    flush_printout();
    flush_transcript();
    const std::string rows = screen_text(screen);
    const int col = screen.cursor_col() < ScreenModel::kColumns ? screen.cursor_col() : ScreenModel::kColumns - 1;
    page_show_screen(rows.c_str(), screen.cursor_row() + 1, col + 1);
}

void PageHost::beep() { page_beep(); }

void PageHost::pause_before_exit() { page_sleep(kReportPauseMs); }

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
    flush_printout();
    page_show_end(status, message.c_str());
}

void PageHost::wait_for_restart() { page_wait_restart(); }

}  // namespace orbworks

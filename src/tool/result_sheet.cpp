#include "tool/result_sheet.hpp"

#include <ostream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "console/console_host.hpp"
#include "numbers/number_text.hpp"
#include "printer/memory_printer.hpp"
#include "screen/transcript.hpp"
#include "tool/exact_decimal.hpp"

namespace orbworks {
namespace {

// A value as the JSON of a result holds it: the number text that the line
// shows, without its sign position when that is a blank, and the exact
// decimal value of the stored number.
nlohmann::ordered_json shown_value(double value, Precision precision) {
    std::string text = format_number(value, precision);
    if (text.front() == ' ') text.erase(0, 1);
    return {{"text", text}, {"value", exact_decimal(value)}};
}

}  // namespace

class ResultSheet::Json {
public:
    nlohmann::ordered_json current = nlohmann::ordered_json::object();
};

// A console host with no keyboard and no terminal: the screen's ended lines
// go to a transcript, the printer's characters to memory, until the result
// they belong to goes out.
class ResultSheet::Host : public ConsoleHost {
public:
    void pump(KeyInbox& inbox, Pump mode) override {
        if (mode != Pump::Watch) inbox.end_of_input();
    }
    void present(const ScreenModel&, bool) override {}
    void finish(const ScreenModel&) override {}
    void beep() override {}
    Transcript* screen_transcript() override { return &transcript_; }
    bool interactive() const override { return false; }
    std::unique_ptr<PrinterDevice> open_printer() override { return std::make_unique<MemoryPrinter>(printed_); }

    std::string_view lines(bool printer) const { return printer ? std::string_view(printed_) : transcript_.text(); }
    // The first `n` bytes of those lines have gone out.
    void take(bool printer, std::size_t n) {
        if (printer) {
            printed_.erase(0, n);
        } else {
            transcript_.take(n);
        }
    }

private:
    Transcript transcript_;
    std::string printed_;
};

ResultSheet::ResultSheet(Channel channel, Form form, std::ostream& out)
    : channel_(channel),
      form_(form),
      out_(out),
      host_(std::make_unique<Host>()),
      console_(std::make_unique<Console>(*host_)) {
    if (form_ == Form::Json) {
        json_ = std::make_unique<Json>();
        console_->set_number_observer(this);
    }
}

ResultSheet::~ResultSheet() = default;

void ResultSheet::keys(std::initializer_list<const char*> names) {
    if (form_ == Form::Json) pending_keys_.assign(names.begin(), names.end());
}

void ResultSheet::number_written(double value, Precision precision) {
    if (pending_keys_.empty()) throw std::logic_error("a result line shows a number without a key");
    json_->current[pending_keys_.front()] = shown_value(value, precision);
    pending_keys_.pop_front();
}

void ResultSheet::end_result() {
    // Screen lines end in LF, printer lines in CR LF; what follows the last
    // line end stays for the next result.
    const bool printer = channel_ == Channel::Printer;
    const std::string_view text = host_->lines(printer);
    const std::string_view end = printer ? "\r\n" : "\n";
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(end, from)) != std::string_view::npos; from = at + end.size()) {
        if (form_ == Form::Lines) out_.write(text.data() + from, static_cast<std::streamsize>(at - from)) << '\n';
    }
    host_->take(printer, from);
    if (form_ == Form::Json) {
        out_ << json_->current.dump() << '\n';
        json_->current = nlohmann::ordered_json::object();
    }
}

}  // namespace orbworks

/*
 * Runs a tool's output statements on a real Console over a hidden host and collects what they
 * produce in two forms. The text ends up in the host's transcript or printer string, which lines()
 * cuts into lines. The numbers arrive through the console's observer call and go into a JSON
 * object under keys queued beforehand. So a caller queues keys, writes the line, and closes each
 * result with end_result().
 */
#include "batch/result_sheet.hpp"

#include <stdexcept>

#include "batch/exact_decimal.hpp"
#include "console/console_host.hpp"
#include "numbers/number_text.hpp"
#include "screen/transcript.hpp"

namespace orbworks {

// A console host with no keyboard and no terminal: the screen's ended lines
// go to a transcript, the printer's characters to memory.
class ResultSheet::Host : public ConsoleHost {
public:
    // Ending the input here keeps a console that looks for a key from waiting forever, since no
    // key can come.
    void pump(KeyInbox& inbox, Pump mode) override {
        if (mode != Pump::Watch) inbox.end_of_input();
    }
    void present(const ScreenModel&, bool) override {}
    void finish(const ScreenModel&) override {}
    void beep() override {}
    ScreenListener* screen_listener() override { return &transcript_; }
    bool interactive() const override { return false; }
    std::unique_ptr<PrinterDevice> open_printer() override { return std::make_unique<Memory>(printed_); }

    const std::string& screen_lines() { return transcript_.text(); }
    const std::string& printed() const { return printed_; }

private:
    // Holds a reference to the host's string, so the text remains readable after the console
    // closes the device.
    class Memory : public PrinterDevice {
    public:
        explicit Memory(std::string& bytes) : bytes_(bytes) {}
        void write(unsigned char c) override { bytes_ += static_cast<char>(c); }

    private:
        std::string& bytes_;
    };

    Transcript transcript_;
    std::string printed_;
};

ResultSheet::ResultSheet(Channel channel)
    : channel_(channel), host_(std::make_unique<Host>()), console_(std::make_unique<Console>(*host_)) {
    console_->set_number_observer(this);
}

// Defined here, where Host is complete, as unique_ptr needs to delete it. Members go in reverse
// order, so the console goes before the host it refers to.
ResultSheet::~ResultSheet() = default;

// Replaces the queue, so keys left over from an earlier line cannot shift onto this one.
void ResultSheet::keys(std::initializer_list<const char*> names) { pending_keys_.assign(names.begin(), names.end()); }

// The console calls this before it writes the number, so a missing key throws with that number
// still unprinted. After keys({"orbit_number", "ma"}), the first number is stored as orbit_number
// and the second as ma.
void ResultSheet::number_written(double value, Precision precision) {
    if (pending_keys_.empty()) throw std::logic_error("a result line shows a number without a key");
    current_[pending_keys_.front()] = shown_value(value, precision);
    pending_keys_.pop_front();
}

void ResultSheet::end_result() {
    results_.push_back(std::move(current_));
    // The move leaves current_ unspecified, so it is reset to an empty object.
    current_ = nlohmann::ordered_json::object();
}

std::vector<std::string> ResultSheet::lines() const {
    // Screen lines end in LF; printer lines in CR LF.
    const bool printer = channel_ == Channel::Printer;
    const std::string& text = printer ? host_->printed() : host_->screen_lines();
    const std::string_view end = printer ? "\r\n" : "\n";
    std::vector<std::string> out;
    std::size_t from = 0;
    // Text after the last line end is left out: "A\r\nB" on the printer yields only "A".
    for (std::size_t at; (at = text.find(end, from)) != std::string::npos; from = at + end.size()) {
        out.push_back(text.substr(from, at - from));
    }
    return out;
}

nlohmann::ordered_json shown_value(double value, Precision precision) {
    std::string text = format_number(value, precision);
    // A minus sign stays; only a leading blank is dropped, so " 12" becomes "12".
    if (text.front() == ' ') text.erase(0, 1);
    return {{"text", text}, {"value", exact_decimal(value)}};
}

}  // namespace orbworks

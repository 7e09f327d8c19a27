// What a batch command shows: its result lines, written by the console's own
// output statements (number text, print zones, the line-fit rule, printer
// lines) on a console that nobody sees, and one JSON object per result with
// every value that those lines show.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "console/console.hpp"

namespace orbworks {

class ResultSheet : private NumberObserver {
public:
    // The lines are the screen's lines (Screen) or the printer's (Printer).
    explicit ResultSheet(Channel channel);
    ~ResultSheet() override;
    ResultSheet(const ResultSheet&) = delete;
    ResultSheet& operator=(const ResultSheet&) = delete;

    // The keys of the numbers that the next lines written on console() show,
    // in their order; each number goes into the current result under its key.
    void keys(std::initializer_list<const char*> names);
    // The current result is complete; the next value starts a new one.
    void end_result();

    Console& console() { return *console_; }
    Channel channel() const { return channel_; }

    // The lines written so far, without their line ends.
    std::vector<std::string> lines() const;
    const std::vector<nlohmann::ordered_json>& results() const { return results_; }

private:
    void number_written(double value, Precision precision) override;

    class Host;
    std::deque<const char*> pending_keys_;
    Channel channel_;
    std::unique_ptr<Host> host_;
    std::unique_ptr<Console> console_;
    nlohmann::ordered_json current_ = nlohmann::ordered_json::object();
    std::vector<nlohmann::ordered_json> results_;
};

// A value as the JSON of a result holds it: the number text that the line
// shows, without its sign position when that is a blank, and the exact
// decimal value of the stored number.
nlohmann::ordered_json shown_value(double value, Precision precision);

}  // namespace orbworks

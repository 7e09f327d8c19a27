// What a batch command shows: its result lines, written by the console's own
// output statements (number text, print zones, the line-fit rule, printer
// lines) on a console that nobody sees, and, for --json, one JSON object per
// result with every value that those lines show. Each result goes out as
// soon as it is complete, so a long series takes no more memory than one.
#pragma once

#include <deque>
#include <iosfwd>
#include <memory>

#include "console/console.hpp"

namespace orbworks {

class ResultSheet : private NumberObserver {
public:
    enum class Form {
        Steps,  // the tool's steps only: nothing is written (the trial run that finds a fault)
        Lines,  // the result lines, screen and printer lines alike ending in "\n"
        Json,   // one JSON object per result
    };
    // The lines are the screen's lines (Screen) or the printer's (Printer).
    ResultSheet(Channel channel, Form form, std::ostream& out);
    ~ResultSheet() override;
    ResultSheet(const ResultSheet&) = delete;
    ResultSheet& operator=(const ResultSheet&) = delete;

    // One result: `write_lines()` writes its lines on console(), naming the
    // numbers they show with keys(); then the result goes out. In the Steps
    // form `write_lines` is not called.
    template <typename WriteLines>
    void result(WriteLines&& write_lines) {
        if (form_ == Form::Steps) return;
        write_lines();
        end_result();
    }

    // The keys of the numbers that the next lines written on console() show,
    // in their order; each number goes into the current result under its key.
    void keys(std::initializer_list<const char*> names);

    Console& console() { return *console_; }
    Channel channel() const { return channel_; }

private:
    void number_written(double value, Precision precision) override;
    void end_result();

    class Host;
    std::deque<const char*> pending_keys_;
    Channel channel_;
    Form form_;
    std::ostream& out_;
    std::unique_ptr<Host> host_;
    std::unique_ptr<Console> console_;
    class Json;
    std::unique_ptr<Json> json_;  // the current result, in the Json form
};

}  // namespace orbworks

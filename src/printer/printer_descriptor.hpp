// LPT1 as an open file descriptor of this system: a file, a character device
// or the pipe to a printing command. Shared by the file and the pipe printer.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include <sys/types.h>

#include "printer/printer_device.hpp"

namespace orbworks {

// The fault message for a system error of a printer write.
const char* printer_write_fault(int error);

// How a printer's wait ended: the descriptor is ready, the time is up, a
// Break came (the watch saw one), or poll(2) failed.
enum class PrinterWaitEnd { Ready, TimeUp, Break, Failed };

// Waits in the kernel until `fd` is ready for `events`, `until` has come,
// or `watch` (if any) sees a Break. With `fd` -1 only the time and the
// watch end the wait.
PrinterWaitEnd wait_for_printer(int fd, short events, std::chrono::steady_clock::time_point until,
                                PrinterWaitWatch* watch);

// Writes one character at a time, each handed to the system at once. The
// descriptor is non-blocking: a device that does not take a character within
// the timeout is "Device timeout", and a Break meanwhile is PrinterWaitBroken.
// A closed pipe raises no signal.
class DescriptorPrinter : public PrinterDevice {
public:
    DescriptorPrinter(int fd, std::chrono::milliseconds timeout);
    ~DescriptorPrinter() override;
    DescriptorPrinter(const DescriptorPrinter&) = delete;
    DescriptorPrinter& operator=(const DescriptorPrinter&) = delete;

    void write(unsigned char c) override;
    void write_run(std::string_view chars, std::size_t& taken) override;

protected:
    // Closes the descriptor (once); the end of the data for a pipe's reader.
    void close_descriptor();
    int descriptor() const { return fd_; }  // -1 once closed
    std::chrono::milliseconds timeout() const { return timeout_; }

private:
    ssize_t write_once(unsigned char c);
    // The character was not taken (`error`): try again, waiting for the device.
    [[gnu::noinline]] void write_after(unsigned char c, int error);

    int fd_;
    std::chrono::milliseconds timeout_;
    bool pipe_signal_ignored_;  // SIGPIPE ignored when the device was opened
};

// Whether the file's own name may be a symbolic link that is followed.
enum class NameLink { Followed, Refused };

std::unique_ptr<PrinterDevice> open_file_printer(const std::string& path, std::chrono::milliseconds timeout,
                                                 NameLink name_link = NameLink::Followed);
std::unique_ptr<PrinterDevice> open_pipe_printer(const std::string& command, std::chrono::milliseconds timeout);

}  // namespace orbworks

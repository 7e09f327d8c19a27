// LPT1 against the real devices of this system: files, /dev/full, pipes to
// commands and a FIFO that nobody reads.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "printer/printer.hpp"
#include "printer/printer_open.hpp"

namespace orbworks {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "orbworks-printer-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() { fs::remove_all(path_); }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The message of the first fault while `text` is sent, or "" when none.
std::string fault_while_sending(PrinterDevice& device, const std::string& text) {
    try {
        for (char c : text) device.write(static_cast<unsigned char>(c));
    } catch (const PrinterFault& fault) {
        return fault.message;
    }
    return "";
}

// The same with `text` sent as one run: the message, and how many
// characters the device took before the fault.
struct RunOutcome {
    std::string fault;
    std::size_t taken = 0;
};
RunOutcome fault_while_sending_run(PrinterDevice& device, const std::string& text) {
    RunOutcome out;
    try {
        device.write_run(text, out.taken);
    } catch (const PrinterFault& fault) {
        out.fault = fault.message;
    }
    return out;
}

std::string fault_at_open(const std::string& where) {
    try {
        open_printer_at(where, milliseconds(500));
    } catch (const PrinterFault& fault) {
        return fault.message;
    }
    return "";
}

// Two printer lines through the channel, as a tool prints them.
void print_two_lines(const std::string& where) {
    PrinterChannel channel([&] { return open_printer_at(where, milliseconds(2000)); });
    for (char c : std::string("ORBIT #:  1234")) channel.put(static_cast<unsigned char>(c));
    channel.end_line();
    channel.end_line();
    channel.close();
}

TEST(PrinterDevice, FileIsAppendedToWithCarriageReturnLineFeed) {
    TempFolder tmp;
    const std::string file = tmp / "LPT1.PRN";
    print_two_lines(file);  // created
    EXPECT_EQ(contents(file), "ORBIT #:  1234\r\n\r\n");
    print_two_lines(file);  // appended
    EXPECT_EQ(contents(file), "ORBIT #:  1234\r\n\r\nORBIT #:  1234\r\n\r\n");
}

TEST(PrinterDevice, SettingChoosesThePlaceAndEmptyMeansTheDefaultFile) {
    struct Case {
        const char* setting;  // null: unset
        const char* place;
    };
    const Case cases[] = {
        {nullptr, "LPT1.PRN"},
        {"", "LPT1.PRN"},
        {"/dev/usb/lp0", "/dev/usb/lp0"},
        {"|lp -o raw", "|lp -o raw"},
    };
    for (const Case& c : cases) {
        if (c.setting) {
            ::setenv("ORBWORKS_PRINTER", c.setting, 1);
        } else {
            ::unsetenv("ORBWORKS_PRINTER");
        }
        EXPECT_EQ(configured_printer_place(), c.place) << (c.setting ? c.setting : "(unset)");
    }
    ::unsetenv("ORBWORKS_PRINTER");

    const std::pair<const char*, long> timeouts[] = {{"250", 250}, {"", 5000}};
    for (const auto& [setting, ms] : timeouts) {
        ::setenv("ORBWORKS_PRINTER_TIMEOUT_MS", setting, 1);
        EXPECT_EQ(configured_printer_timeout().count(), ms) << setting;
    }
    // The program refuses a bad value at start; should one still be met, no
    // printer is opened with a timeout nobody asked for.
    ::setenv("ORBWORKS_PRINTER_TIMEOUT_MS", "soon", 1);
    EXPECT_THROW(open_configured_printer(), PrinterFault);
    ::unsetenv("ORBWORKS_PRINTER_TIMEOUT_MS");
}

TEST(PrinterDevice, DefaultFileIsInTheCurrentFolder) {
    TempFolder tmp;
    const fs::path before = fs::current_path();
    fs::current_path(tmp.path());
    ::unsetenv("ORBWORKS_PRINTER");
    {
        auto device = open_configured_printer();
        EXPECT_EQ(fault_while_sending(*device, "A\r\n"), "");
    }
    fs::current_path(before);
    EXPECT_EQ(contents(tmp / "LPT1.PRN"), "A\r\n");
}

TEST(PrinterDevice, PathIsNeverReadByAShell) {
    TempFolder tmp;
    const fs::path before = fs::current_path();
    fs::current_path(tmp.path());
    const std::string names[] = {"a b; touch ran", "$(touch ran)", "`touch ran`", "x|touch ran", "~"};
    for (const std::string& name : names) {
        print_two_lines(name);
        EXPECT_EQ(contents(name), "ORBIT #:  1234\r\n\r\n") << name;
    }
    EXPECT_FALSE(fs::exists("ran"));
    fs::current_path(before);
}

TEST(PrinterDevice, OpenFailuresAreDeviceUnavailable) {
    TempFolder tmp;
    EXPECT_EQ(fault_at_open(tmp / "no-such-folder/LPT1.PRN"), "Device unavailable");
    EXPECT_EQ(fault_at_open(tmp.path().string()), "Device unavailable");  // a folder
    // A printer under /dev that is not there is not created, however the
    // path to /dev is spelt.
    for (const char* path :
         {"/dev/orbworks-no-such-printer", "//dev/orbworks-no-such-printer", "/./dev/orbworks-no-such-printer",
          "/dev/../dev/orbworks-no-such-printer", "/tmp/../../../dev/orbworks-no-such-printer"}) {
        EXPECT_EQ(fault_at_open(path), "Device unavailable") << path;
        EXPECT_FALSE(fs::exists("/dev/orbworks-no-such-printer")) << path;
        fs::remove("/dev/orbworks-no-such-printer");
    }
    // Nor through a link that points at nothing.
    fs::create_symlink(tmp / "nothing", tmp / "link");
    EXPECT_EQ(fault_at_open(tmp / "link"), "Device unavailable");
    EXPECT_FALSE(fs::exists(tmp / "nothing"));
    EXPECT_EQ(fault_at_open("|"), "Device unavailable");
    const std::string fifo = tmp / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(fault_at_open(fifo), "Device unavailable");  // nobody reads it
}

TEST(PrinterDevice, FullDeviceIsOutOfPaper) {
    auto device = open_printer_at("/dev/full");
    EXPECT_EQ(fault_while_sending(*device, "A"), "Out of paper");
    const RunOutcome run = fault_while_sending_run(*device, "AB");
    EXPECT_EQ(run.fault, "Out of paper");
    EXPECT_EQ(run.taken, 0u);
}

TEST(PrinterDevice, CommandGetsTheBytesOnItsInput) {
    TempFolder tmp;
    const std::string out = tmp / "out";
    std::string bytes = "ORBIT #:  1234  MA:  16\r\n\r\n";
    for (int c = 1; c < 256; ++c) bytes += static_cast<char>(c);
    {
        auto device = open_printer_at("|cat > '" + out + "'");
        EXPECT_EQ(fault_while_sending(*device, bytes), "");
    }  // closing waits for the command
    EXPECT_EQ(contents(out), bytes);
}

TEST(PrinterDevice, CommandGetsNoOtherDescriptorOfTheProgram) {
    TempFolder tmp;
    const std::string out = tmp / "out";
    const int stray = ::open("/dev/null", O_RDONLY);  // not close-on-exec
    ASSERT_GE(stray, 0);
    ASSERT_EQ(::dup2(stray, 57), 57);
    {
        auto device =
            open_printer_at("|cat > '" + out + "'; if [ -e /proc/self/fd/57 ]; then echo leaked >> '" + out + "'; fi");
        EXPECT_EQ(fault_while_sending(*device, "X"), "");
    }
    ::close(57);
    ::close(stray);
    EXPECT_EQ(contents(out), "X");
}

TEST(PrinterDevice, CommandThatHasGoneIsDeviceFaultWithoutASignal) {
    // Even where the process leaves SIGPIPE at its default (which ends it),
    // character by character and as a run.
    for (const bool ignored : {false, true}) {
        struct sigaction keep {
        }, handling{};
        handling.sa_handler = ignored ? SIG_IGN : SIG_DFL;
        ::sigaction(SIGPIPE, &handling, &keep);
        for (const bool as_run : {false, true}) {
            auto device = open_printer_at("|true");
            std::string fault;
            const auto give_up = Clock::now() + std::chrono::seconds(10);
            while (fault.empty() && Clock::now() < give_up) {
                fault = as_run ? fault_while_sending_run(*device, "xy").fault : fault_while_sending(*device, "x");
                ::usleep(5000);
            }
            EXPECT_EQ(fault, "Device fault") << "SIGPIPE ignored " << ignored << ", as a run " << as_run;
        }
        ::sigaction(SIGPIPE, &keep, nullptr);
    }
}

// A FIFO of one page that the test reads itself.
class SmallFifo {
public:
    explicit SmallFifo(const TempFolder& tmp) : path_(tmp / "fifo") {
        if (::mkfifo(path_.c_str(), 0600) == 0) reader_ = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK);
#ifdef F_SETPIPE_SZ
        if (reader_ >= 0) ::fcntl(reader_, F_SETPIPE_SZ, 4096);
#endif
    }
    ~SmallFifo() {
        if (reader_ >= 0) ::close(reader_);
    }
    bool ready() const { return reader_ >= 0; }
    const std::string& path() const { return path_; }
    // All the bytes waiting now, without waiting for more.
    std::string waiting() {
        std::string bytes;
        char buffer[4096];
        for (ssize_t n; (n = ::read(reader_, buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, static_cast<std::size_t>(n));
        return bytes;
    }

private:
    std::string path_;
    int reader_ = -1;
};

std::string numbered_text(std::size_t length) {
    std::string text;
    for (std::size_t i = 0; text.size() < length; ++i) text += std::to_string(i) + ' ';
    text.resize(length);
    return text;
}

TEST(PrinterDevice, DeviceThatDoesNotTakeCharactersTimesOut) {
    TempFolder tmp;
    SmallFifo fifo(tmp);  // never read while the printer writes
    ASSERT_TRUE(fifo.ready());
    auto device = open_printer_at(fifo.path(), milliseconds(150));
    const auto start = Clock::now();
    EXPECT_EQ(fault_while_sending(*device, std::string(70000, 'x')), "Device timeout");
    EXPECT_GE(Clock::now() - start, milliseconds(150));
    fifo.waiting();

    // As a run, the fault stops the text at the first character not taken.
    const std::string text = numbered_text(70000);
    const RunOutcome run = fault_while_sending_run(*device, text);
    EXPECT_EQ(run.fault, "Device timeout");
    const std::string got = fifo.waiting();
    EXPECT_EQ(run.taken, got.size());
    EXPECT_EQ(got, text.substr(0, got.size()));
}

TEST(PrinterDevice, SlowDeviceGetsTheWholeRunInOrder) {
    // The device takes a page at a time with rests between: each character
    // not taken at once waits for it and goes when it is ready.
    TempFolder tmp;
    SmallFifo fifo(tmp);
    ASSERT_TRUE(fifo.ready());
    auto device = open_printer_at(fifo.path(), milliseconds(5000));
    const std::string text = numbered_text(40000);
    std::string got;
    std::thread reader([&] {
        const auto give_up = Clock::now() + std::chrono::seconds(20);
        while (got.size() < text.size() && Clock::now() < give_up) {
            std::this_thread::sleep_for(milliseconds(5));
            got += fifo.waiting();
        }
    });
    const RunOutcome run = fault_while_sending_run(*device, text);
    reader.join();
    EXPECT_EQ(run.fault, "");
    EXPECT_EQ(run.taken, text.size());
    EXPECT_TRUE(got == text) << got.size() << " bytes of " << text.size();
}

TEST(PrinterDevice, CommandThatDoesNotEndDoesNotHoldUpTheClose) {
    auto device = open_printer_at("|sleep 3", milliseconds(200));
    EXPECT_EQ(fault_while_sending(*device, "x"), "");
    const auto start = Clock::now();
    device.reset();
    EXPECT_LT(Clock::now() - start, milliseconds(1500));
}

}  // namespace
}  // namespace orbworks
